// The words on the title ribbon of each result picture. The ribbon is drawn into the picture, so
// the popup needs them to read the title aloud.
#pragma once

#include <string>

/// The title a result picture shows ("Well done!"), or nullptr for a picture without one.
const char* resultTitleOf(const std::string& picture);
