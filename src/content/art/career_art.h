// The look of the career: the pictures of its cards and its comfort display, and the parking pad's material.
#pragma once

namespace lumbreck {

void registerCareerArt();

}  // namespace lumbreck
