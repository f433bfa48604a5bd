// The precision of a program's floats. A vertex stage always has high precision. The fragment stage of OpenGL
// ES 2 and WebGL 1 has it only where the driver says so, and medium elsewhere; a program that defines
// MEDIUM_PRECISION keeps its fragments to medium everywhere, so that every machine draws it alike.
#if defined(VERTEX) || (defined(GL_FRAGMENT_PRECISION_HIGH) && !defined(MEDIUM_PRECISION))
precision highp float;
#else
precision mediump float;
#endif
