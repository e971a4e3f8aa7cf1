#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "pacing.h"

// Stands in for real repaints and sleeps: it writes each down, in order, and waits for nothing.
class RecordingPacer : public tk::Pacer {
public:
    struct Step {
        enum Kind { Repaint, Sleep } kind;
        QString widget;  // object name of the repainted widget
        int ms = 0;      // length of a sleep
        friend bool operator==(const Step&, const Step&) = default;
    };

    void Repaint(QWidget& widget) override {
        steps.push_back({Step::Repaint, widget.objectName(), 0});
        if (onRepaint) {
            onRepaint(widget);
        }
    }
    void Sleep(int ms) override { steps.push_back({Step::Sleep, {}, ms}); }

    int Count(Step::Kind kind) const {
        int count = 0;
        for (const Step& step : steps) {
            count += step.kind == kind ? 1 : 0;
        }
        return count;
    }

    std::vector<Step> steps;
    std::function<void(QWidget&)> onRepaint;  // to look at the window as each step is painted
};
