#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "board.h"
#include "hint.h"
#include "solver.h"
#include "way_finder.h"

// The game's hints: what the player asked for and what is on show, with the shortest way home
// behind it. The way is looked for when the player first asks in a game, and from then on kept up
// to date after every move, so that later hints come at once. The game window tells it what
// happens in the game and shows what it says; it knows no window.
class HintGuide {
public:
    // `context`, which outlives this, receives the searches' results in its thread; `changed` runs
    // whenever what is on show changes.
    HintGuide(QObject* context, std::function<void()> changed);

    // A game on this board begins, with nothing asked yet.
    void GameStarted(const Board& board);
    // The player asks for a hint: it shows at once when the way is known, and as soon as it is
    // found otherwise.
    void Ask();
    // A move of the game's that did not win it: the hint on show is over.
    void Moved(int32_t tile);
    // The game is won or left: the search for its board is dropped at once.
    void GameEnded();

    // The hint on show, if any.
    const std::optional<Hint>& Shown() const { return shown_; }
    // Asked for while the way is still looked for.
    bool Searching() const { return wanted_; }
    // What is on show says: a hint, that the way is looked for, or nothing.
    std::u16string Text() const;

private:
    void WayFound(const ShortestWay& way);
    void Show();
    void TakeDown();

    std::function<void()> changed_;
    WayFinder finder_;
    const Board* board_ = nullptr;
    bool playing_ = false;
    bool asked_ = false;              // in this game: from then on every move updates the way
    bool wanted_ = false;             // asked for while the way was still looked for
    std::optional<ShortestWay> way_;  // the shortest way from the board as it stands
    std::optional<Hint> shown_;
};
