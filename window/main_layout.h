#pragma once

#include "forms/layout.h"

// The stored layout of the window Main, in twips.
const forms::FormLayout &mainLayout();
