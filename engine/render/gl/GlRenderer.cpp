#include "engine/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kAtlasSide = 1024;
constexpr float kBakedPixels = 48;
// How far an outline reaches past the glyphs, as a share of the font size.
constexpr float kOutlineShare = 0.07f;
constexpr int kFirstGlyph = 32;
constexpr int kGlyphCount = 224;  // printable ASCII and Latin-1

const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLight;
uniform vec3 uEye;
out vec4 outColor;
void main() {
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (dot(n, uEye - vWorld) < 0.0) n = -n;
  float diffuse = max(dot(n, -uLight), 0.0);
  outColor = vec4(uColor.rgb * (0.5 + 0.55 * diffuse), 1.0);
}
)";

const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uTarget;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Modes: 0 rectangle, 1 disc, 2 ring, 3 glyphs, 4 tint, 5 vignette.
const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform vec4 uColor;
uniform int uMode;
uniform sampler2D uAtlas;
out vec4 outColor;
void main() {
  float a = uColor.a;
  if (uMode == 1 || uMode == 2) {
    float d = length(vUv * 2.0 - 1.0);
    float w = max(fwidth(d), 1e-4);
    a *= 1.0 - smoothstep(1.0 - w, 1.0, d);
    if (uMode == 2) a *= smoothstep(0.86 - w, 0.86, d);
  } else if (uMode == 3) {
    a *= texture(uAtlas, vUv).r;
  } else if (uMode == 4) {
    outColor = vec4(mix(vec3(1.0), uColor.rgb, uColor.a), 1.0);
    return;
  } else if (uMode == 5) {
    a *= smoothstep(0.35, 1.25, length(vUv * 2.0 - 1.0));
  }
  outColor = vec4(uColor.rgb, a);
}
)";

GLuint compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log::error(std::string("renderer: a shader does not compile: ") + message);
  }
  return shader;
}

GLuint link(const char* vertex, const char* fragment) {
  GLuint program = glCreateProgram();
  GLuint v = compile(GL_VERTEX_SHADER, vertex), f = compile(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) log::error("renderer: the shaders do not link");
  return program;
}

using Triangles = std::vector<glm::vec3>;

Triangles box() {
  Triangles t;
  const glm::vec3 c[8] = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f},
                          {-.5f, .5f, -.5f},  {-.5f, -.5f, .5f}, {.5f, -.5f, .5f},
                          {.5f, .5f, .5f},    {-.5f, .5f, .5f}};
  const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7},
                           {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
  for (const auto& f : faces)
    for (int i : {0, 1, 2, 0, 2, 3}) t.push_back(c[f[i]]);
  return t;
}

Triangles sphere(int slices = 16, int stacks = 10) {
  Triangles t;
  auto at = [&](int i, int j) {
    const float theta = kPi * float(j) / float(stacks), phi = 2 * kPi * float(i) / float(slices);
    return glm::vec3{0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta),
                     0.5f * std::sin(theta) * std::sin(phi)};
  };
  for (int j = 0; j < stacks; ++j)
    for (int i = 0; i < slices; ++i) {
      glm::vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      t.insert(t.end(), {a, b, c, a, c, d});
    }
  return t;
}

Triangles cylinder(int slices = 16) {
  Triangles t;
  for (int i = 0; i < slices; ++i) {
    const float a0 = 2 * kPi * float(i) / float(slices),
                a1 = 2 * kPi * float(i + 1) / float(slices);
    glm::vec3 p0{0.5f * std::cos(a0), 0, 0.5f * std::sin(a0)},
        p1{0.5f * std::cos(a1), 0, 0.5f * std::sin(a1)};
    const glm::vec3 up{0, 0.5f, 0};
    t.insert(t.end(), {p0 - up, p1 - up, p1 + up, p0 - up, p1 + up, p0 + up});
    t.insert(t.end(), {up, p0 + up, p1 + up, -up, p1 - up, p0 - up});
  }
  return t;
}

Triangles plane() {
  return {{-.5f, 0, -.5f}, {.5f, 0, -.5f}, {.5f, 0, .5f},
          {-.5f, 0, -.5f}, {.5f, 0, .5f},  {-.5f, 0, .5f}};
}

Triangles quad() {
  return {{-.5f, -.5f, 0}, {.5f, -.5f, 0}, {.5f, .5f, 0},
          {-.5f, -.5f, 0}, {.5f, .5f, 0},  {-.5f, .5f, 0}};
}

// Decodes UTF-8; malformed bytes read as '?'.
std::vector<int> codepoints(const std::string& s) {
  std::vector<int> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      out.push_back('?');
      ++i;
      continue;
    }
    int cp = n == 1 ? c : c & (0x7f >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back(cp);
    i += n;
  }
  return out;
}

}  // namespace

struct GlRenderer::State {
  GLuint meshProgram = 0, uiProgram = 0;
  GLuint meshVao[5] = {}, meshVbo[5] = {};
  GLsizei meshCount[5] = {};
  GLuint uiVao = 0, uiVbo = 0;
  GLuint atlas = 0;
  bool hasFont = false;
  stbtt_bakedchar glyphs[kGlyphCount] = {};
  float ascent = 0, descent = 0;  // at kBakedPixels
  GLint uModel = -1, uViewProjection = -1, uColor = -1, uLight = -1, uEye = -1;
  GLint uTarget = -1, uUiColor = -1, uMode = -1, uAtlas = -1;

  const stbtt_bakedchar& glyph(int cp) const {
    if (cp < kFirstGlyph || cp >= kFirstGlyph + kGlyphCount) cp = '?';
    return glyphs[cp - kFirstGlyph];
  }
};

std::string defaultFontFile() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

GlRenderer::GlRenderer(const std::string& fontFile) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.meshProgram = link(kMeshVertex, kMeshFragment);
  s.uiProgram = link(kUiVertex, kUiFragment);
  s.uModel = glGetUniformLocation(s.meshProgram, "uModel");
  s.uViewProjection = glGetUniformLocation(s.meshProgram, "uViewProjection");
  s.uColor = glGetUniformLocation(s.meshProgram, "uColor");
  s.uLight = glGetUniformLocation(s.meshProgram, "uLight");
  s.uEye = glGetUniformLocation(s.meshProgram, "uEye");
  s.uTarget = glGetUniformLocation(s.uiProgram, "uTarget");
  s.uUiColor = glGetUniformLocation(s.uiProgram, "uColor");
  s.uMode = glGetUniformLocation(s.uiProgram, "uMode");
  s.uAtlas = glGetUniformLocation(s.uiProgram, "uAtlas");

  const Triangles meshes[5] = {box(), sphere(), cylinder(), plane(), quad()};
  glGenVertexArrays(5, s.meshVao);
  glGenBuffers(5, s.meshVbo);
  for (int i = 0; i < 5; ++i) {
    glBindVertexArray(s.meshVao[i]);
    glBindBuffer(GL_ARRAY_BUFFER, s.meshVbo[i]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(meshes[i].size() * sizeof(glm::vec3)),
                 meshes[i].data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    s.meshCount[i] = GLsizei(meshes[i].size());
  }
  glGenVertexArrays(1, &s.uiVao);
  glGenBuffers(1, &s.uiVbo);
  glBindVertexArray(s.uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  glBindVertexArray(0);

  std::ifstream in(fontFile, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
  std::vector<unsigned char> bitmap(kAtlasSide * kAtlasSide);
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), 0) ||
      stbtt_BakeFontBitmap(ttf.data(), 0, kBakedPixels, bitmap.data(), kAtlasSide, kAtlasSide,
                           kFirstGlyph, kGlyphCount, s.glyphs) == 0) {
    log::error(fontFile + ": cannot read the font; texts are not drawn");
  } else {
    s.hasFont = true;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedPixels);
    s.ascent = float(ascent) * scale;
    s.descent = float(descent) * scale;
  }
  glGenTextures(1, &s.atlas);
  glBindTexture(GL_TEXTURE_2D, s.atlas);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSide, kAtlasSide, 0, GL_RED, GL_UNSIGNED_BYTE,
               bitmap.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlRenderer::~GlRenderer() {
  State& s = *state_;
  glDeleteTextures(1, &s.atlas);
  glDeleteBuffers(5, s.meshVbo);
  glDeleteVertexArrays(5, s.meshVao);
  glDeleteBuffers(1, &s.uiVbo);
  glDeleteVertexArrays(1, &s.uiVao);
  glDeleteProgram(s.meshProgram);
  glDeleteProgram(s.uiProgram);
}

float GlRenderer::textWidth(const std::string& text, float fontSize) const {
  if (!state_->hasFont) return 0;
  float width = 0;
  for (int cp : codepoints(text)) width += state_->glyph(cp).xadvance;
  return width * fontSize / kBakedPixels;
}

void GlRenderer::draw(const Frame& frame) {
  State& s = *state_;
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  if (frame.canvas.x > 0 && frame.canvas.y > 0) {
    // Letterboxed: black around the target, which then takes the sky's colour.
    glViewport(0, 0, frame.canvas.x, frame.canvas.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(frame.origin.x, frame.origin.y, frame.target.x, frame.target.y);
  }
  glViewport(frame.origin.x, frame.origin.y, frame.target.x, frame.target.y);
  glClearColor(frame.sky.r, frame.sky.g, frame.sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Lit meshes with the view's camera; `first` clears the depth left by earlier ones.
  auto drawMeshes = [&](auto begin, auto end, auto meshOf) {
    if (!frame.hasCamera || begin == end) return;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(s.meshProgram);
    const glm::mat4 vp = frame.projection * frame.view;
    const glm::vec3 eye = glm::vec3(glm::inverse(frame.view)[3]);
    glUniformMatrix4fv(s.uViewProjection, 1, GL_FALSE, glm::value_ptr(vp));
    glUniform3fv(s.uLight, 1, glm::value_ptr(frame.lightDirection));
    glUniform3fv(s.uEye, 1, glm::value_ptr(eye));
    for (auto it = begin; it != end; ++it) {
      const MeshDraw& m = meshOf(*it);
      const int i = static_cast<int>(m.primitive);
      glBindVertexArray(s.meshVao[i]);
      glUniformMatrix4fv(s.uModel, 1, GL_FALSE, glm::value_ptr(m.model));
      glUniform4f(s.uColor, m.color.r, m.color.g, m.color.b, m.color.a);
      glDrawArrays(GL_TRIANGLES, 0, s.meshCount[i]);
    }
    glDisable(GL_DEPTH_TEST);
  };
  drawMeshes(frame.meshes.begin(), frame.meshes.end(),
             [](const MeshDraw& m) -> const MeshDraw& { return m; });

  auto useUi = [&] {
    glUseProgram(s.uiProgram);
    glUniform2f(s.uTarget, float(frame.target.x), float(frame.target.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.atlas);
    glUniform1i(s.uAtlas, 0);
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    glEnable(GL_BLEND);
  };
  useUi();
  // Every shape's vertices go into one buffer, uploaded once: re-filling a buffer between
  // draws would make the driver wait for the previous draw.
  struct Batch {
    int mode;
    bool tint;
    Color color;
    GLint first;
    GLsizei count;
    std::size_t ui;  // the 2D shape it draws
  };
  std::vector<Batch> batches;
  std::vector<float> v;
  auto quad = [&v](glm::vec2 a, glm::vec2 b, glm::vec2 ua, glm::vec2 ub) {
    const float q[] = {a.x, a.y, ua.x, ua.y, b.x, a.y, ub.x, ua.y, b.x, b.y, ub.x, ub.y,
                       a.x, a.y, ua.x, ua.y, b.x, b.y, ub.x, ub.y, a.x, b.y, ua.x, ub.y};
    v.insert(v.end(), std::begin(q), std::end(q));
  };
  for (std::size_t index = 0; index < frame.ui.size(); ++index) {
    const UiDraw& d = frame.ui[index];
    auto first = static_cast<GLint>(v.size() / 4);
    int mode = 0;
    switch (d.shape) {
      case Shape2D::Rect:
      case Shape2D::Disc:
      case Shape2D::Ring:
      case Shape2D::Vignette:
      case Shape2D::Tint:
        mode = d.shape == Shape2D::Rect   ? 0
               : d.shape == Shape2D::Disc ? 1
               : d.shape == Shape2D::Ring ? 2
               : d.shape == Shape2D::Tint ? 4
                                          : 5;
        quad(d.min, d.min + d.size, {0, 0}, {1, 1});
        break;
      case Shape2D::Text: {
        if (!s.hasFont || d.fontSize <= 0) break;
        mode = 3;
        float size = d.fontSize;
        const float wide = textWidth(d.text, size);
        if (wide > d.size.x && wide > 0) size *= d.size.x / wide;
        const float k = size / kBakedPixels;
        // Baseline so that the glyphs' ascent and descent are centred in the rectangle.
        const float baseline = d.min.y + d.size.y / 2 - (s.ascent + s.descent) * k / 2;
        auto glyphs = [&](glm::vec2 offset) {
          float x = d.min.x + (d.size.x - textWidth(d.text, size)) / 2 + offset.x;
          for (int cp : codepoints(d.text)) {
            const stbtt_bakedchar& g = s.glyph(cp);
            const glm::vec2 a{x + g.xoff * k,
                              baseline + offset.y - (g.yoff + float(g.y1 - g.y0)) * k};
            const glm::vec2 b{a.x + float(g.x1 - g.x0) * k, baseline + offset.y - g.yoff * k};
            const float side = kAtlasSide;
            quad(a, b, {g.x0 / side, g.y1 / side}, {g.x1 / side, g.y0 / side});
            x += g.xadvance * k;
          }
        };
        if (d.outline.a > 0) {
          // The outline: the glyphs moved a little in eight directions, under the ink.
          const float w = std::max(1.5f, size * kOutlineShare);
          for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
              if (dx != 0 || dy != 0) glyphs({float(dx) * w, float(dy) * w});
          const auto count = static_cast<GLsizei>(v.size() / 4) - first;
          batches.push_back({mode, false, d.outline, first, count, index});
          first += count;
        }
        glyphs({0, 0});
        break;
      }
    }
    const auto count = static_cast<GLsizei>(v.size() / 4) - first;
    if (count > 0)
      batches.push_back({mode, d.shape == Shape2D::Tint, d.color, first, count, index});
  }
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
  auto nextMesh = frame.uiMeshes.begin();
  auto meshesUpTo = [&](std::size_t ui) {
    auto end = nextMesh;
    while (end != frame.uiMeshes.end() && end->afterUi <= ui) ++end;
    if (end == nextMesh) return;
    drawMeshes(nextMesh, end, [](const Frame::UiMesh& m) -> const MeshDraw& { return m.mesh; });
    nextMesh = end;
    useUi();
  };
  for (const Batch& b : batches) {
    meshesUpTo(b.ui);
    if (b.tint)
      glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUniform1i(s.uMode, b.mode);
    glUniform4f(s.uUiColor, b.color.r, b.color.g, b.color.b, b.color.a);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
  }
  meshesUpTo(frame.ui.size());
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

std::vector<unsigned char> readPixels(int width, int height) {
  std::vector<unsigned char> bottomUp(std::size_t(width) * std::size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<unsigned char> rows(bottomUp.size());
  const std::size_t stride = std::size_t(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.data() + std::size_t(height - 1 - y) * stride, stride,
                rows.data() + std::size_t(y) * stride);
  return rows;
}

std::string encodePng(int width, int height, const std::vector<unsigned char>& rgba) {
  std::string bytes;
  auto append = [](void* into, void* data, int size) {
    static_cast<std::string*>(into)->append(static_cast<const char*>(data),
                                            static_cast<std::size_t>(size));
  };
  if (stbi_write_png_to_func(append, &bytes, width, height, 4, rgba.data(), width * 4) == 0)
    return {};
  return bytes;
}

}  // namespace engine::render
