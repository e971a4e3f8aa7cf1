#pragma once

#include <QColor>

// The colour names the windows are designed with.
namespace tk {

inline const QColor clNavy{0x00, 0x00, 0x80};
inline const QColor clPurple{0x80, 0x00, 0x80};
inline const QColor clLime{0x00, 0xFF, 0x00};
inline const QColor clAqua{0x00, 0xFF, 0xFF};
inline const QColor clYellow{0xFF, 0xFF, 0x00};
inline const QColor clFuchsia{0xFF, 0x00, 0xFF};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clGray{0x80, 0x80, 0x80};
inline const QColor clRed{0xFF, 0x00, 0x00};
inline const QColor clSkyBlue{0xA6, 0xCA, 0xF0};

// The desktop's own face and text colours, read from the application palette when asked.
QColor clBtnFace();
QColor clWindowText();

}  // namespace tk
