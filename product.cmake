# The product's facts, each named once. The build reads them here; the program's code reads them
# from the headers the build makes of them (engine/product.h.in, engine/levels.h.in and, for the
# icon's sides, assets/picture_files.h.in). Read before project(), whose version it gives.

set(KVADRELKA_PRODUCT_NAME "Квадрелька")
# The version as the program's title shows it, and as the files and the package carry it.
set(KVADRELKA_SHOWN_VERSION "2.01")
set(KVADRELKA_VERSION 2.0.1.117)

# The language every text of the program is written in, as screen readers are told it (BCP 47).
set(KVADRELKA_TEXTS_LANGUAGE ru)

# The maker. The contacts use reserved example domains and numbers; they lead to nobody.
set(KVADRELKA_DEVELOPER_NAME "Мастерская «Квадрат»")
set(KVADRELKA_CREDIT_LINE "© 2026 «Квадрат»")
set(KVADRELKA_HOMEPAGE_HOST www.kvadrelka.example.org)
set(KVADRELKA_EMAIL kvadrat@example.org)
set(KVADRELKA_MESSENGER_NUMBER 000-000-000)
# The maker's other pages, which the About window lists after the home page.
set(KVADRELKA_OTHER_PAGES kvadrat.example.org example.com/kvadrat example.net/kvadrelka)

# The menu's difficulty levels, easiest first, each with the number of random tile clicks that
# scramble a new game at that level.
set(KVADRELKA_LEVEL_CAPTIONS ЧАЙНИК НОВИЧОК ЛЮБИТЕЛЬ ПРОФИ МАСТЕР)
set(KVADRELKA_LEVEL_CLICKS 50 180 500 5000 10000)

# One reverse-DNS id names the desktop entry, the icon and the AppStream metadata alike.
set(KVADRELKA_APP_ID org.example.kvadrelka)
# The icon's sides, smallest first, as drawn into assets/: every one is installed for the desktop,
# while the program itself carries only the ones a window's frame and task bar use, up to 64 units
# (64 px at 1 ×, 128 px at 2 ×).
set(KVADRELKA_ICON_SIZES 16 24 32 48 64 128 256 512)
set(KVADRELKA_LARGEST_WINDOW_ICON_UNITS 64)

# The texts made of the facts above.
set(KVADRELKA_APPLICATION_TITLE "${KVADRELKA_PRODUCT_NAME} ${KVADRELKA_SHOWN_VERSION}")
set(KVADRELKA_VERSION_TITLE "${KVADRELKA_PRODUCT_NAME} v${KVADRELKA_SHOWN_VERSION}")
set(KVADRELKA_BANNER_CONTACT
    "${KVADRELKA_HOMEPAGE_HOST} | ${KVADRELKA_EMAIL} | ICQ ${KVADRELKA_MESSENGER_NUMBER}")
string(JOIN " " KVADRELKA_ABOUT_CONTACT ${KVADRELKA_HOMEPAGE_HOST} ${KVADRELKA_OTHER_PAGES}
       "Email: ${KVADRELKA_EMAIL}" "ICQ: ${KVADRELKA_MESSENGER_NUMBER}")
set(KVADRELKA_HOMEPAGE "https://${KVADRELKA_HOMEPAGE_HOST}/")
set(KVADRELKA_MAINTAINER "${KVADRELKA_DEVELOPER_NAME} <${KVADRELKA_EMAIL}>")
