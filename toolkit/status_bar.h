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
};

// A bar of sunken text panels along the bottom of a form. Each panel has its own width except
// the last, which takes the rest of the bar. Written in the desktop's font and text colour.
class StatusBar : public QWidget {
public:
    StatusBar(QWidget* parent, std::vector<StatusPanel> panels);

    const QString& PanelText(int index) const { return panels_.at(index).Text; }
    void SetPanelText(int index, const QString& text);
    // Where panel `index` lies within the bar.
    QRect PanelRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<StatusPanel> panels_;
};

}  // namespace tk
