#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "form.h"
#include "image_view.h"
#include "keys.h"
#include "label.h"
#include "levels.h"
#include "pictures.h"
#include "text_items.h"

// The main menu: a borderless picture with text items laid over it. The items light up under the
// mouse and under the keyboard's focus; the main items and the level list slide past each other
// sideways.
class TForm2 : public tk::Form {
public:
    TForm2();

    // Its icon and background, handed in before the window is first shown.
    void SetPictures(const Pictures& pictures);

    // Read by the game window at every new game.
    bool MenuAnimation = false;
    // The desktop's wish for less motion, followed until the player uses АНИМАЦИЯ: from then on
    // the player's own choice holds for the run.
    void FollowDesktopMotion(bool reduce);
    bool LevelChosen = false;  // a level was clicked since the level list was last opened
    int32_t ShuffleCount = 0;

    // Declared, and created, from the bottom of the stacking order up: where two boxes overlap,
    // the later one takes the mouse.
    tk::ImageView* Image1;
    tk::Label* Label1;   // title
    tk::Label* Label4;   // "ВЫХОД"
    tk::Label* Label5;   // footer
    tk::Label* Label11;  // second "ИГРАТЬ": starts the game once a level is chosen
    tk::Label* Label12;  // "НАЗАД"
    tk::Label* cursor;   // marker flanking the chosen level, beneath the level items
    tk::Label* Label2;   // "ИГРАТЬ": opens the level list
    tk::Label* Label3;   // "ОБ АВТОРЕ"
    tk::Label* Label6;   // the level items, easiest first, one for each level
    tk::Label* Label7;
    tk::Label* Label8;
    tk::Label* Label9;
    tk::Label* Label10;
    tk::Label* Label13;  // "АНИМАЦИЯ": the animation switch

private:
    using Handler = void (TForm2::*)();

    void FormCreate();
    bool FormKeyDown(const tk::KeyStroke& key);

    void Label2MouseMove() { SetHighlight(*Label2, true); }
    void Label3MouseMove() { SetHighlight(*Label3, true); }
    void Label4MouseMove() { SetHighlight(*Label4, true); }
    void Label6MouseMove() { SetHighlight(*Label6, true); }
    void Label7MouseMove() { SetHighlight(*Label7, true); }
    void Label8MouseMove() { SetHighlight(*Label8, true); }
    void Label9MouseMove() { SetHighlight(*Label9, true); }
    void Label10MouseMove() { SetHighlight(*Label10, true); }
    void Label11MouseMove() { SetHighlight(*Label11, true); }
    void Label12MouseMove() { SetHighlight(*Label12, true); }
    void Label13MouseMove() { SetHighlight(*Label13, true); }

    void Label2MouseLeave() { SetHighlight(*Label2, false); }
    void Label3MouseLeave() { SetHighlight(*Label3, false); }
    void Label4MouseLeave() { SetHighlight(*Label4, false); }
    void Label6MouseLeave() { SetHighlight(*Label6, false); }
    void Label7MouseLeave() { SetHighlight(*Label7, false); }
    void Label8MouseLeave() { SetHighlight(*Label8, false); }
    void Label9MouseLeave() { SetHighlight(*Label9, false); }
    void Label10MouseLeave() { SetHighlight(*Label10, false); }
    void Label11MouseLeave() { SetHighlight(*Label11, false); }
    void Label12MouseLeave() { SetHighlight(*Label12, false); }
    void Label13MouseLeave() { SetHighlight(*Label13, false); }

    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label11Click();
    void Label12Click();
    void Label13Click();
    void SetAnimation(bool on);
    void Label6Click() { ChooseLevel(0); }
    void Label7Click() { ChooseLevel(1); }
    void Label8Click() { ChooseLevel(2); }
    void Label9Click() { ChooseLevel(3); }
    void Label10Click() { ChooseLevel(4); }

    void BindItem(tk::Label& item, Handler click, Handler mouseMove, Handler mouseLeave);

    void ChooseLevel(int level);
    static constexpr int kNoLevel = -1;
    // The level item the marker flanks is the selected one; none while the marker is hidden.
    void MarkChosenLevel(int level);
    void SlideMainItems(int d);
    void SlideLevelItems(int d);
    void SlideItems(std::span<tk::Label* const> items, int step);
    void BlinkStartItem();

    std::array<tk::Label*, 4> mainItems_;  // top to bottom, the order they slide in
    bool animationChosen_ = false;         // the player has used АНИМАЦИЯ

    // The level items Label6 … Label10 as they are made, easiest first. The menu is laid out for
    // exactly these five, so the levels must be five as well: the build says so as it reads
    // product.cmake, and this says so to the compiler, before any of them is indexed.
    static constexpr std::array kLevelItemNames{"Label6", "Label7", "Label8", "Label9", "Label10"};
    static_assert(kLevels.size() == kLevelItemNames.size(),
                  "the menu has an item for each of five levels");
    std::array<tk::Label*, kLevelItemNames.size()> levelItems_;
};

extern TForm2* Form2;
