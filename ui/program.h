#pragma once

#include "application.h"
#include "pictures.h"

// The program's pictures, made before any window is created.
const Pictures& ProgramPictures();
void SetProgramPictures(Pictures pictures);

// Creates the five windows in the order menu, game, progress, result, About; the menu, created
// first, is the main window.
void CreateWindows(tk::Application& application);
