#pragma once

#include <initializer_list>

// A linked pair of GLSL ES 3.00 shaders, each given as pieces that are read one after the other (the first begins
// with the version line), so that programs can share their common parts. Made and used on the thread whose GL context
// is current; deleted with it. A shader that does not compile is a fault of ours, so it throws `InvalidOperationError`
// with the compiler's log.
namespace Engine {

class GlProgram {
public:
    GlProgram(const char* name, std::initializer_list<const char*> vertexSource,
              std::initializer_list<const char*> fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    // -1 when the program has no such uniform (or the compiler dropped it as unused).
    [[nodiscard]] int GetUniform(const char* name) const;

private:
    unsigned _program = 0;
};

}  // namespace Engine
