/*
 * Keeps a row of text panels and paints them as sunken boxes. SetPanelText repaints just the panel
 * whose text changed, then announces it if that panel asks for it. Painting and updating both take
 * their geometry from PanelRect, so the two always agree.
 */
#include "status_bar.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <utility>

#include "accessibility.h"

namespace tk {

namespace {
constexpr int kPanelGap = 2;   // between two panels
constexpr int kTextInset = 3;  // between a panel's edge and its text
}  // namespace

StatusBar::StatusBar(QWidget* parent, std::vector<StatusPanel> panels)
    : QWidget(parent), panels_(std::move(panels)) {}

void StatusBar::SetPanelText(int index, const QString& text) {
    // An index outside the panels throws here, before anything changes.
    StatusPanel& panel = panels_.at(index);
    if (text != panel.Text) {
        const QString oldText = std::exchange(panel.Text, text);
        update(PanelRect(index));
        if (panel.Announced && ScreenReaderListening()) {
            AnnouncePanel(index, oldText);
        }
    }
}

void StatusBar::AnnouncePanel(int index, const QString& oldText) {
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(this)->child(index);
    QAccessibleEvent nameChanged(panel, QAccessible::NameChanged);
    Announce(nameChanged);
    // The text counts as replaced whole, from offset 0, which is why the caller hands over the old
    // text.
    QAccessibleTextUpdateEvent textChanged(panel, 0, oldText, panels_[index].Text);
    Announce(textChanged);
}

QRect StatusBar::PanelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i) {
        left += panels_[i].Width;
    }
    const bool last = index + 1 == static_cast<int>(panels_.size());
    // With widths 50, 80 and 50 in a bar 200 wide, the panels start at 0, 50 and 130 and are 48,
    // 78 and 70 wide; the last one's own width is not used.
    const int panelWidth = last ? std::max(width() - left, 0) : panels_[index].Width - kPanelGap;
    return QRect(left, kPanelGap, panelWidth, height() - kPanelGap);
}

void StatusBar::paintEvent(QPaintEvent*) {
    // The desktop's face and text colours, whatever colour the form itself has.
    const QPalette& colours = QApplication::palette();
    QPainter painter(this);
    painter.fillRect(rect(), colours.color(QPalette::Button));
    painter.setPen(colours.color(QPalette::ButtonText));
    for (int i = 0; i < static_cast<int>(panels_.size()); ++i) {
        const QRect panelRect = PanelRect(i);
        qDrawShadePanel(&painter, panelRect, colours, true, 1);
        // Without the restore below, this panel's clip would cut off the next panel's frame.
        painter.save();
        painter.setClipRect(panelRect.adjusted(1, 1, -1, -1));
        painter.drawText(panelRect.adjusted(kTextInset, 0, -kTextInset, 0),
                         ToQt(panels_[i].Alignment) | Qt::AlignVCenter, panels_[i].Text);
        painter.restore();
    }
}

}  // namespace tk
