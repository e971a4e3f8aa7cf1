#pragma once

#include <QImage>

// Dark, calm backgrounds for the menu and result windows: bright text is laid over them, so they
// carry no text of their own, only a faint pattern of sliding tiles.
QImage DrawMenuBackground(int scale);
QImage DrawResultBackground(int scale);
