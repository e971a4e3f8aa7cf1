/*
 * Answers hint requests from a kept shortest way, searching when there is none. Ask and Moved
 * start searches, WayFound stores the result, and Show turns it into a hint; changed_ then tells
 * the owner to read Text again. Until GameStarted sets the board, Ask and Moved do nothing.
 */
#include "hint_guide.h"

#include <utility>

#include "hint_texts.h"

HintGuide::HintGuide(QObject* context, std::function<void()> changed)
    : changed_(std::move(changed)),
      finder_(context, [this](const ShortestWay& way) { WayFound(way); }) {}

void HintGuide::GameStarted(const Board& board) {
    GameEnded();
    board_ = &board;
    playing_ = true;
}

void HintGuide::Ask() {
    if (!playing_) {
        return;
    }
    if (way_) {
        Show();
        return;
    }
    wanted_ = true;
    changed_();
    // A search that a move began is left running: wanted_ alone makes WayFound show its result.
    if (!finder_.Searching()) {
        asked_ = true;
        finder_.Find(*board_);
    }
}

void HintGuide::Moved(int32_t tile) {
    if (!playing_) {
        return;
    }
    TakeDown();
    if (!asked_) {
        return;
    }
    if (!way_) {
        finder_.Find(*board_);
    } else if (std::optional<ShortestWay> rest = FollowWay(*way_, tile)) {
        way_ = std::move(rest);
    } else {
        // Emptying way_ makes an Ask during this search wait for the result instead of showing the
        // outdated way.
        finder_.FindAfterDetour(*std::exchange(way_, std::nullopt), *board_);
    }
}

void HintGuide::GameEnded() {
    finder_.Cancel();
    playing_ = false;
    asked_ = false;
    way_.reset();
    TakeDown();
}

std::u16string HintGuide::Text() const {
    if (shown_) {
        return HintText(*shown_);
    }
    return wanted_ ? HintSearchingText() : std::u16string();
}

void HintGuide::WayFound(const ShortestWay& way) {
    if (way.Outcome != WayOutcome::Found) {
        return;
    }
    way_ = way;
    if (wanted_) {
        Show();
    }
}

// A way that does not fit the board as it stands cannot be shown: it is looked for afresh.
void HintGuide::Show() {
    shown_ = HintOnWay(*board_, *way_);
    // Stays set when the way does not fit, so WayFound comes back here with the new one.
    wanted_ = !shown_;
    if (!shown_) {
        way_.reset();
        finder_.Find(*board_);
    }
    changed_();
}

void HintGuide::TakeDown() {
    if (shown_ || wanted_) {
        shown_.reset();
        wanted_ = false;
        changed_();
    }
}
