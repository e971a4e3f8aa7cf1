#pragma once

#include <QStyleOptionProgressBar>
#include <QWidget>

namespace tk {

// A bar filled from 0 to 100 per cent. A new position is painted at once, even when no event
// loop runs, so long jobs can show their progress; an unchanged position paints nothing. A screen
// reader is told of it in steps of a tenth.
class ProgressBar : public QWidget {
public:
    static constexpr int kMaximum = 100;
    static constexpr int kAnnouncedStep = 10;

    explicit ProgressBar(QWidget* parent);

    int Position() const { return position_; }
    void SetPosition(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStyleOptionProgressBar StyleOption() const;
    QRect ChangedArea(int from, int to) const;

    int position_ = 0;
};

}  // namespace tk
