// Damages JSON files the way a careless editor or a bad disk would.
#pragma once

#include <string>

namespace lumbreck {

class Random;

/// Makes `changes` of its values wrong, missing or doubled; now and then it garbles or cuts the text instead.
std::string mutatedJson(const std::string& text, int changes, Random& random);

}  // namespace lumbreck
