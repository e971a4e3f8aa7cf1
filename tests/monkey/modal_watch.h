#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

// Hands the first modal window that opens while it lives to `handle`, from inside that window's
// modal loop. It lives no longer than the action that may open one, so it can never take a later
// action's window by mistake.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget& modal)> handle);
    bool Seen() const { return seen_; }

private:
    QTimer poll_;
    bool seen_ = false;
};
