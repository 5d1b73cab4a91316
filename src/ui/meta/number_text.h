#pragma once

#include <string>

namespace NumberText {

/// "25" or "3.15": the seven digits that a float can be trusted with, and no trailing zeros.
std::string Plain(float value);
/// "12,500": rounded, with its thousands set apart.
std::string Grouped(double value);

}  // namespace NumberText
