/*
 * Wraps the OpenGL calls that the painters share: building programs, binding and sampling
 * textures, and describing vertex data. The helpers act on OpenGL's current state, so what they
 * describe has to be bound beforehand. A shader that the driver refuses ends in a `DisplayError`
 * with the driver's own words.
 */
#include "platform/gpu/gl.h"

#include "engine/core/log.h"
#include "platform/display.h"

namespace platform {
namespace {

// The version has to stand before anything else in a shader, so it is put in front of each source.
// Fragment shaders have no default precision for floats and would not compile without one.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr GLsizei kLongestComplaint = 1024;

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {kPreamble, source};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char complaint[kLongestComplaint] = "";
    glGetShaderInfoLog(shader, kLongestComplaint, nullptr, complaint);
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when the program does. The log has to be
    // read before this.
    glDeleteShader(shader);
    if (!compiled) throw DisplayError(engine::Format("the graphics driver refused a shader: {}", complaint));
}

}  // namespace

void BindTexture(Unit unit, GLenum target, GLuint texture) {
    // The unit stays active, so later texture calls reach the texture just bound.
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
    glBindTexture(target, texture);
}

void SetSampling(GLenum target, GLint minFilter, GLint wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The third axis matters only to 3D textures.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(target, axis, wrap);
    }
}

void SetAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // Anything but floats is scaled to fractions, so a byte of 255 arrives as 1. The call also
    // records the array buffer bound now. A divisor of 1 moves on once per instance, and 0 once
    // per vertex.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

Program::Program(const char* vertexSource, const char* fragmentSource) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    char complaint[kLongestComplaint] = "";
    glGetProgramInfoLog(name, kLongestComplaint, nullptr, complaint);
    throw DisplayError(engine::Format("the graphics driver could not link the shaders: {}", complaint));
}

}  // namespace platform
