// The look of the career: its cards' pictures and the parking pad's material.
#pragma once

namespace lumbreck {

void registerCareerArt();

}  // namespace lumbreck
