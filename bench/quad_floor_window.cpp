// The windowed floor: the least a frame can cost on this display and driver. One SDL2 window of
// the game's size with an OpenGL 3.3 core context, one full-screen quad lit per pixel, swapped
// each frame, for the number of frames given. Its CPU time is measured from outside, as the
// game's is (bench/window_probe).
#include <SDL2/SDL.h>

#ifndef GL_GLEXT_PROTOTYPES
// Opens a 540 by 960 window, sets up one shader program and one vertex buffer, then draws the same
// six vertices and swaps for the number of frames in the first argument. Order matters: the
// context attributes come before the window, and the context before the first GL call. A checked
// failure prints one line and ends with status 1. The macro has to precede glcorearb.h, which
// declares the GL functions only when it is set.
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 corner;
out vec3 normal;
void main() {
    normal = normalize(vec3(corner * 0.5, 1.0));
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// Interpolation shortens the normal between corners, hence the second normalize. The light factor
// runs from 0.35 facing away to 0.35 + 0.65 = 1.0 facing the light.
const char* kFragmentShader = R"(#version 330 core
in vec3 normal;
out vec4 colour;
void main() {
    float light = max(dot(normalize(normal), normalize(vec3(0.3, 0.6, 0.7))), 0.0);
    colour = vec4(vec3(0.9, 0.5, 0.6) * (0.35 + 0.65 * light), 1.0);
})";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "quad_floor_window: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Text without a leading number parses as 0, so it is refused below together with zero and
    // negative counts.
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    if (frames <= 0) return Fail("usage: quad_floor_window FRAMES");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(std::string("no video: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("quad floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_OPENGL);
    if (!window) return Fail(std::string("no window: ") + SDL_GetError());
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return Fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    // Asks for swaps that wait for the display's refresh: at 60 Hz, 300 frames then take about 5 s
    // of wall time.
    SDL_GL_SetSwapInterval(1);

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glLinkProgram(program);
    // Two triangles that share the diagonal from (-1,-1) to (1,1) and cover all of clip space.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnable(GL_DEPTH_TEST);

    for (long f = 0; f < frames; ++f) {
        SDL_Event e;
        // Events are drained and dropped, so closing the window does not cut the frame count
        // short.
        while (SDL_PollEvent(&e)) {
        }
        glViewport(0, 0, 540, 960);
        glClearColor(0.8f, 0.9f, 1.0f, 1.0f);
        // The quad has the same depth each frame, so depth left from the last one would fail the
        // default GL_LESS test.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        SDL_GL_SwapWindow(window);
    }
    // Waits for the queued drawing to complete before the context goes.
    glFinish();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
