#pragma once

#include <QString>

// The path under which the program finds a picture among its compiled-in assets.
QString AssetPath(const QString& name);
