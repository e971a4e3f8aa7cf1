#pragma once

#include <stdexcept>

// Anything that keeps the tool from drawing or writing a picture.
class DrawError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
