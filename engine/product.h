#pragma once

#include <string_view>

// The program's name and its makers' credits, shared by every window that shows them.
// The contacts use reserved example domains and numbers; they lead to nobody.

inline constexpr std::u16string_view kApplicationTitle = u"Квадрелька 2.01";
inline constexpr std::u16string_view kProgramVersionTitle = u"Квадрелька v2.01";

inline constexpr std::u16string_view kCreditLine = u"© 2026 «Квадрат»";
inline constexpr std::u16string_view kBannerContact =
    u"www.kvadrelka.example.org | kvadrat@example.org | ICQ 000-000-000";

inline constexpr std::u16string_view kDeveloperName = u"Мастерская «Квадрат»";
inline constexpr std::u16string_view kAboutContact =
    u"www.kvadrelka.example.org kvadrat.example.org example.com/kvadrat example.net/kvadrelka "
    u"Email: kvadrat@example.org ICQ: 000-000-000";
