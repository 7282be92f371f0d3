/*
 * Compiles a vertex and a fragment shader from lists of source pieces, links them into one GL
 * program and owns that program until destruction. Whatever can fail happens in the constructor: a
 * compile or link error deletes the GL objects made so far and throws with the driver's log, so an
 * object that finishes construction holds a linked program. Use has to come before setting
 * uniforms, since glUniform calls write to the program in use.
 */
#include "engine/render/GlProgram.h"

#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

std::string GetShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length and reports 0 when there is no log. One byte is
    // kept even then, so the message simply ends empty.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

GLuint CompileShader(const char* name, GLenum kind, std::initializer_list<const char*> source) {
    GLuint shader = glCreateShader(kind);
    // With a null length array GL reads each piece up to its terminating null.
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        std::string log = GetShaderLog(shader);
        glDeleteShader(shader);
        throw InvalidOperationError(fmt::format("The {} {} shader does not compile: {}", name,
                                                kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, std::initializer_list<const char*> vertexSource,
                     std::initializer_list<const char*> fragmentSource) {
    GLuint vertex = CompileShader(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = CompileShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the vertex shader has to go
        // here.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion by this, and go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(_program, length, nullptr, log.data());
        glDeleteProgram(_program);
        throw InvalidOperationError(fmt::format("The {} shaders do not link: {}", name, log));
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_program);
}

void GlProgram::Use() const {
    glUseProgram(_program);
}

int GlProgram::GetUniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

}  // namespace Engine
