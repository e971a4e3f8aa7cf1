#pragma once

#include <QGroupBox>

namespace tk {

// A plain frame that groups the controls placed inside it; its children's positions are
// relative to it.
class GroupBox : public QGroupBox {
public:
    explicit GroupBox(QWidget* parent) : QGroupBox(parent) {}
};

}  // namespace tk
