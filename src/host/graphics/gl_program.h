#pragma once

namespace Host {

/// Compiles and links two shaders in the current context. Throws with the compiler's message.
unsigned LinkProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace Host
