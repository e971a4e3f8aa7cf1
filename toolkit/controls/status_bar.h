#pragma once

#include <QString>
#include <vector>

#include <QWidget>

#include "alignment.h"

namespace tk {

struct StatusPanel {
    int Width = 50;
    HAlign Alignment = HAlign::Left;
    QString Text;
    // Whether a screen reader is told of every change, as a name and text change of the panel;
    // texts that change several times a second are left for the reader to read when asked.
    bool Announced = false;
};

// A bar of sunken text panels along the bottom of a form. Each panel has its own width except
// the last, which takes the rest of the bar. Written in the desktop's font and text colour.
class StatusBar : public QWidget {
public:
    StatusBar(QWidget* parent, std::vector<StatusPanel> panels);

    int PanelCount() const { return int(panels_.size()); }
    const QString& PanelText(int index) const { return panels_.at(index).Text; }
    void SetPanelText(int index, const QString& text);
    // Where panel `index` lies within the bar.
    QRect PanelRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AnnouncePanel(int index, const QString& oldText);

    std::vector<StatusPanel> panels_;
};

}  // namespace tk
