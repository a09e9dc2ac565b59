// Smooths the stair steps of a finished picture: all the work is in its two passes' `sourcePixel` (see image.glsl).
#pragma shader "Hidden/EdgeFilter"
#include "include/image.glsl"

#ifdef FRAGMENT
void main() { outColor = sourcePixel(); }
#endif
