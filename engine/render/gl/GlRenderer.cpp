/*
 * Draws a Frame with OpenGL ES 3 and turns the finished pixels into PNG or JPEG bytes. The
 * constructor compiles the shaders and uploads meshes, surface pictures, glyphs and UI pictures
 * once, and their handles stay in State until the destructor. draw() renders the 3D view first,
 * through a smaller framebuffer when the frame asks for it, then the 2D layer as runs of one
 * vertex buffer, going back to drawView() for 3D objects that lie between shapes. Texture unit 0
 * holds the UI atlas, 1 the surface pictures and 2 the UI pictures. A GL context must be current
 * for construction, drawing, reading pixels and destruction.
 */
#include "engine/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Surfaces.h"
#include "engine/render/UiBatch.h"
#include "engine/render/UiPictures.h"

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265358979f;
// Glyphs are baked once at this pixel height and scaled to every other size: a text of size 24
// draws them at 24 / 48 = 0.5.
constexpr float kBakedPixels = 48;
constexpr int kFirstGlyph = 32;
// Covers code points 32 to 255, stored at `cp - kFirstGlyph`: 'A' (65) is entry 33.
constexpr int kGlyphCount = 224;  // printable ASCII and Latin-1

// The 3D view's shaders. Every surface picture is one layer of a texture array, sampled on
// the side of the object its face looks at (by the face's normal in the object's own space,
// in metres of the object, so that moving objects carry their pattern) at two scales; the
// picture's height bends the light (bump lighting from screen-space derivatives). Light:
// the sun (with a highlight on metal, snow and wet ground), a hemisphere of sky and ground
// light, and fog towards the horizon's colour.
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vLocal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vec3 scale = vec3(length(uModel[0].xyz), length(uModel[1].xyz), length(uModel[2].xyz));
  vLocal = aPosition * scale;
  gl_Position = uViewProjection * world;
}
)";

// The normal comes from derivatives of the position and is turned towards the eye, so meshes need
// neither normals nor a consistent winding. A texel of 0.5 grey leaves the colour as it is, since
// it is multiplied by 2. The numbers compared with `uSurface` are the integer values of Surface
// that drawMesh passes, and the same number picks the texture layer, so the enum, the layers and
// this shader must change together.
const char* kMeshFragment = R"(#version 300 es
precision highp float;
precision mediump sampler2DArray;
in vec3 vWorld;
in vec3 vLocal;
uniform vec4 uColor;
uniform int uSurface;
uniform float uTile;
uniform vec3 uLight;
uniform vec3 uEye;
uniform vec3 uSun;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uFog;
uniform float uFogDensity;
uniform float uWetness;
uniform sampler2DArray uSurfaces;
out vec4 outColor;
void main() {
  if (uSurface == 15) {  // a blob shadow
    float d = length(vLocal.xz) * 2.0;
    outColor = vec4(0.0, 0.0, 0.0, uColor.a * (1.0 - smoothstep(0.2, 1.0, d)));
    return;
  }
  vec3 dx = dFdx(vWorld), dy = dFdy(vWorld);
  vec3 n = normalize(cross(dx, dy));
  if (dot(n, uEye - vWorld) < 0.0) n = -n;
  vec3 base = uColor.rgb;
  float fogAmount = 1.0 - exp(-uFogDensity * length(uEye - vWorld));
  if (uSurface == 14) {  // lit from within
    outColor = vec4(mix(base, uFog, fogAmount * 0.5), 1.0);
    return;
  }
  float shine = 0.0;
  if (uSurface > 0) {
    vec3 ln = abs(normalize(cross(dFdx(vLocal), dFdy(vLocal))));
    vec2 uv = ln.y > max(ln.x, ln.z) ? vLocal.xz : (ln.x > ln.z ? vLocal.zy : vLocal.xy);
    uv /= uTile;
    float layer = float(uSurface);
    vec4 t = texture(uSurfaces, vec3(uv, layer));
    vec4 detail = texture(uSurfaces, vec3(uv * 4.7 + 0.31, layer));
    base *= t.rgb * 2.0 * mix(1.0, detail.r * 2.0, 0.3);
    float h = t.a + 0.35 * detail.a;
    float hx = dFdx(h), hy = dFdy(h);
    vec3 r1 = cross(dy, n), r2 = cross(n, dx);
    float det = dot(dx, r1);
    vec3 grad = sign(det) * (hx * r1 + hy * r2);
    n = normalize(abs(det) * n - 0.9 * grad);
    if (uSurface == 7 || uSurface == 11) shine = 0.5;
    if (uSurface == 4) shine = 0.25;
    if (uSurface == 11 && t.g > 0.9 && t.r < 0.5) {
      outColor = vec4(mix(vec3(0.3, 1.0, 1.0), uFog, fogAmount * 0.5), 1.0);
      return;
    }
  }
  // Wet ground: darker and glossy on faces that look up.
  float wet = uWetness * smoothstep(0.5, 0.9, n.y);
  base *= 1.0 - 0.35 * wet;
  shine = max(shine, 0.9 * wet);
  float diffuse = max(dot(n, -uLight), 0.0);
  vec3 ambient = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5);
  vec3 toEye = normalize(uEye - vWorld);
  float highlight = pow(max(dot(n, normalize(toEye - uLight)), 0.0), 40.0) * shine;
  vec3 lit = base * (ambient + uSun * diffuse) + uSun * highlight;
  outColor = vec4(mix(lit, uFog, fogAmount), 1.0);
}
)";

// A full-screen triangle: the sky behind the 3D view (gradient, sun, clouds) and what falls
// in front of it (rain streaks, snowflakes).
const char* kScreenVertex = R"(#version 300 es
out vec2 vScreen;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vScreen = p;
  gl_Position = vec4(p, 0.999, 1.0);
}
)";

// The view rays of the sky: the far and near points of each corner, interpolated (linear on
// the screen before the division), so that no pixel multiplies a matrix.
const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec4 vFar;
out vec4 vNear;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vFar = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vNear = uInverseViewProjection * vec4(p, -1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Dividing each point by its w and subtracting near from far gives the view ray in world space.
// Clouds lie on a flat layer above the eye: adding 0.15 to `d.y` keeps the division finite at the
// horizon, and the smoothstep fades them out there. Layer 16 of the surface array holds the cloud
// picture.
const char* kSkyFragment = R"(#version 300 es
precision highp float;
precision mediump sampler2DArray;
in vec4 vFar;
in vec4 vNear;
uniform vec3 uSkyTop;
uniform vec3 uHorizon;
uniform vec3 uSun;
uniform vec3 uLight;
uniform float uClouds;
uniform float uTime;
uniform sampler2DArray uSurfaces;
out vec4 outColor;
void main() {
  vec3 d = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
  float up = clamp(d.y, 0.0, 1.0);
  vec3 sky = mix(uHorizon, uSkyTop, pow(up, 0.6));
  float toSun = max(dot(d, -uLight), 0.0);
  sky += uSun * (pow(toSun, 900.0) * 2.0 + pow(toSun, 12.0) * 0.25);
  if (d.y > 0.0) {
    vec2 uv = d.xz / (d.y + 0.15) * 0.35 + vec2(uTime * 0.004, 0.0);
    float c = texture(uSurfaces, vec3(uv, 16.0)).r;
    c = smoothstep(0.05, 0.9, c * (0.4 + uClouds)) * smoothstep(0.0, 0.25, d.y);
    vec3 cloud = mix(vec3(1.0), uHorizon * 0.8, uClouds * 0.7);
    sky = mix(sky, cloud, c * 0.9);
  }
  outColor = vec4(sky, 1.0);
}
)";

// The 3D view drawn smaller, stretched over the target (a blit that scales is slow on a
// software rasteriser; one texture read a pixel is not). The picture's coordinates come
// straight from the vertices and its colour straight from the texture (its alpha is 1
// everywhere), which the rasteriser draws on its fastest path.
const char* kUpscaleVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kUpscaleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uView;
out vec4 outColor;
void main() {
  outColor = texture(uView, vUv);
}
)";

// Two copies of one picture at different scales and speeds give depth. Adding time to the y
// coordinate makes the pattern move down the screen. Rain reads layer 17 and reaches an alpha of
// at most 0.22 + 0.13 = 0.35; snow reads layer 18 and could reach 1.5, so it is capped at 0.9.
const char* kWeatherFragment = R"(#version 300 es
precision highp float;
precision mediump sampler2DArray;
in vec2 vScreen;
uniform int uWeather;
uniform float uTime;
uniform float uAspect;
uniform float uYaw;
uniform sampler2DArray uSurfaces;
out vec4 outColor;
void main() {
  vec2 p = vec2(vScreen.x * uAspect + uYaw, vScreen.y);
  float a = 0.0;
  if (uWeather == 1) {
    vec2 near = vec2(p.x * 1.3 + p.y * 0.12, p.y * 0.5 + uTime * 2.2);
    vec2 far = vec2(p.x * 2.6 + p.y * 0.12 + 0.37, p.y * 0.9 + uTime * 1.6);
    a = texture(uSurfaces, vec3(near, 17.0)).r * 0.22 + texture(uSurfaces, vec3(far, 17.0)).r * 0.13;
    outColor = vec4(0.8, 0.85, 0.9, a);
  } else {
    vec2 near = vec2(p.x * 1.2 + sin(uTime * 0.7) * 0.05, p.y * 1.2 + uTime * 0.22);
    vec2 far = vec2(p.x * 2.3 + 0.5 + sin(uTime * 0.5 + 1.0) * 0.03, p.y * 2.3 + uTime * 0.16);
    a = texture(uSurfaces, vec3(near, 18.0)).r * 0.9 + texture(uSurfaces, vec3(far, 18.0)).r * 0.6;
    outColor = vec4(1.0, 1.0, 1.0, min(a, 0.9));
  }
}
)";

// Positions are in target pixels with y up: 0 maps to -1 and `uTarget` to 1. `aPick` weighs the
// atlas's two channels, so one program can draw from either of them.
const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aPick;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
out vec2 vPick;
void main() {
  vUv = aUv;
  vColor = aColor;
  vPick = aPick;
  gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Passes (UiPass): 0 the atlas's shapes and glyphs, 1 tint, 2 vignette, 3 picture (the UI
// pictures' texel laid over the colour by hard-light: 0.5 grey is the colour itself); each a
// program of its own (MODE defined in front of the source), since a software rasteriser runs
// every branch of a shader for every pixel. The atlas pass is one texture read a pixel,
// whatever the shape: rectangles read a full texel, discs and rings are baked (UiBatch.h).
const char* kUiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vPick;
uniform sampler2D uAtlas;
uniform sampler2D uPictures;
out vec4 outColor;
void main() {
#if MODE == 0
  outColor = vec4(vColor.rgb, vColor.a * dot(texture(uAtlas, vUv).rg, vPick));
#elif MODE == 1
  outColor = vec4(mix(vec3(1.0), vColor.rgb, vColor.a), 1.0);
#elif MODE == 2
  outColor = vec4(vColor.rgb, vColor.a * smoothstep(0.35, 1.25, length(vUv * 2.0 - 1.0)));
#else
  vec4 t = texture(uPictures, vUv);
  vec3 darker = 2.0 * t.rgb * vColor.rgb;
  vec3 lighter = 1.0 - 2.0 * (1.0 - t.rgb) * (1.0 - vColor.rgb);
  outColor = vec4(mix(darker, lighter, step(0.5, t.rgb)), vColor.a * t.a);
#endif
}
)";

// Returns the shader even when it does not compile: the error is logged, and the program it is
// attached to then fails to link as well.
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

// Returns the program's id whether or not it linked, so the caller gets no sign of failure but the
// log.
GLuint link(const char* vertex, const char* fragment) {
  GLuint program = glCreateProgram();
  GLuint v = compile(GL_VERTEX_SHADER, vertex), f = compile(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here; GL frees it together with the program, so
  // nobody has to keep its id.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) log::error("renderer: the shaders do not link");
  return program;
}

using Triangles = std::vector<glm::vec3>;

// A unit cube about the origin, 6 faces of 2 triangles, 36 vertices. The model matrix gives it its
// size.
Triangles box() {
  Triangles t;
  const glm::vec3 c[8] = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f},
                          {-.5f, .5f, -.5f},  {-.5f, -.5f, .5f}, {.5f, -.5f, .5f},
                          {.5f, .5f, .5f},    {-.5f, .5f, .5f}};
  // Each row walks round the edge of one face, which lets corners 0, 1, 2 and 0, 2, 3 split it
  // into two triangles; out of that order they would overlap and leave a gap.
  const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7},
                           {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
  for (const auto& f : faces)
    for (int i : {0, 1, 2, 0, 2, 3}) t.push_back(c[f[i]]);
  return t;
}

// A sphere of diameter 1 made of rings from the top pole (j = 0) to the bottom one. The defaults
// give 16 * 10 * 6 = 960 vertices.
Triangles sphere(int slices = 16, int stacks = 10) {
  Triangles t;
  auto at = [&](int i, int j) {
    const float theta = kPi * float(j) / float(stacks), phi = 2 * kPi * float(i) / float(slices);
    return glm::vec3{0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta),
                     0.5f * std::sin(theta) * std::sin(phi)};
  };
  for (int j = 0; j < stacks; ++j)
    for (int i = 0; i < slices; ++i) {
      // At the top pole a and b coincide and at the bottom one c and d do, so one triangle of each
      // cell there has practically no area and draws nothing. The last slice needs no wrapping, as
      // i + 1 = slices is simply the full turn.
      glm::vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      t.insert(t.end(), {a, b, c, a, c, d});
    }
  return t;
}

// Height and diameter are 1 and the axis is y. Each slice adds two side triangles and one for each
// cap, 12 vertices, so 192 with the default.
Triangles cylinder(int slices = 16) {
  Triangles t;
  for (int i = 0; i < slices; ++i) {
    const float a0 = 2 * kPi * float(i) / float(slices),
                a1 = 2 * kPi * float(i + 1) / float(slices);
    // The rim points lie at half height; adding or subtracting `up` moves them to the top or
    // bottom edge.
    glm::vec3 p0{0.5f * std::cos(a0), 0, 0.5f * std::sin(a0)},
        p1{0.5f * std::cos(a1), 0, 0.5f * std::sin(a1)};
    const glm::vec3 up{0, 0.5f, 0};
    t.insert(t.end(), {p0 - up, p1 - up, p1 + up, p0 - up, p1 + up, p0 + up});
    // `up` and `-up` serve here as the centres of the two caps.
    t.insert(t.end(), {up, p0 + up, p1 + up, -up, p1 - up, p0 - up});
  }
  return t;
}

// Height and base diameter are 1, with the tip at +0.5. Each slice is one side triangle and one
// base triangle, 72 vertices with the default.
Triangles cone(int slices = 12) {
  Triangles t;
  const glm::vec3 tip{0, 0.5f, 0}, bottom{0, -0.5f, 0};
  for (int i = 0; i < slices; ++i) {
    const float a0 = 2 * kPi * float(i) / float(slices),
                a1 = 2 * kPi * float(i + 1) / float(slices);
    glm::vec3 p0{0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0)},
        p1{0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1)};
    t.insert(t.end(), {p0, p1, tip, bottom, p1, p0});
  }
  return t;
}

// A unit square lying flat at y = 0. The shadows scale it by twice their radius.
Triangles plane() {
  return {{-.5f, 0, -.5f}, {.5f, 0, -.5f}, {.5f, 0, .5f},
          {-.5f, 0, -.5f}, {.5f, 0, .5f},  {-.5f, 0, .5f}};
}

// The same square standing upright in the xy plane.
Triangles quad() {
  return {{-.5f, -.5f, 0}, {.5f, -.5f, 0}, {.5f, .5f, 0},
          {-.5f, -.5f, 0}, {.5f, .5f, 0},  {-.5f, .5f, 0}};
}

// Decodes UTF-8; malformed bytes read as '?'.
std::vector<int> codepoints(const std::string& s) {
  std::vector<int> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence's length: 0xC3 >> 5 is 6, so 2 bytes.
    // Continuation bytes and bytes from 0xF8 up give 0.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the string counts as malformed too, which keeps the loop
    // below from reading past it. Only one byte is skipped, so a valid character right after a bad
    // byte is still decoded.
    if (n == 0 || i + n > s.size()) {
      out.push_back('?');
      ++i;
      continue;
    }
    // The mask drops the length bits of the lead byte, and each following byte adds six bits. For
    // C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 233, the code point of é.
    int cp = n == 1 ? c : c & (0x7f >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// The number of meshes, indexed by the integer value of Primitive; a new primitive needs an entry
// in the constructor's `meshes` as well.
constexpr int kPrimitives = 6;

// Uniform locations of the mesh program. The constructor fills them by position, so the order of
// the fields matters. GL ignores a uniform set at location -1.
struct MeshUniforms {
  GLint model = -1, viewProjection = -1, color = -1, surface = -1, tile = -1, light = -1, eye = -1,
        sun = -1, skyLight = -1, groundLight = -1, fog = -1, fogDensity = -1, wetness = -1,
        surfaces = -1;
};

// Metres per tile of each surface's picture, by Surface value.
constexpr float kTileMetres[16] = {1, 4, 3, 8, 6, 1.2f, 1.5f, 2, 4, 1, 0.6f, 4, 5, 1, 1, 1};

}  // namespace

// Everything the renderer keeps between frames. Handles start at 0, which GL's delete calls
// ignore.
struct GlRenderer::State {
  GLuint meshProgram = 0, skyProgram = 0, weatherProgram = 0;
  GLuint meshVao[kPrimitives] = {}, meshVbo[kPrimitives] = {};
  GLsizei meshCount[kPrimitives] = {};
  GLuint screenVao = 0;
  GLuint surfaces = 0;  // the surface pictures, one layer each
  MeshUniforms mesh;
  // Locations in the sky program, looked up once because asking GL for them by name each frame is
  // wasteful.
  GLint skyInverse = -1, skyTop = -1, skyHorizon = -1, skySun = -1, skyLight = -1, skyClouds = -1,
        skyTime = -1, skySurfaces = -1;
  GLint weatherKind = -1, weatherTime = -1, weatherAspect = -1, weatherYaw = -1,
        weatherSurfaces = -1;
  // The 3D view drawn smaller than the target, then scaled up onto it.
  GLuint viewFramebuffer = 0, viewColor = 0, viewDepth = 0, upscaleProgram = 0;
  GLint upscaleView = -1;
  // The size the view's colour and depth storage was last allocated for; draw() allocates again
  // only when the wanted size differs.
  glm::ivec2 viewSize{0, 0};
  GLuint uiVao = 0, uiVbo = 0;
  GLuint atlas = 0;
  GLuint pictures = 0;  // the UI's pictures (UiPictures.h)
  bool hasFont = false;
  int drawCalls = 0;  // in the frame being drawn
  stbtt_packedchar glyphs[kGlyphCount] = {};
  // The descent is negative, as the font gives it. With ascent 45 and descent -11 the baseline
  // goes (45 - 11) / 2 = 17 baked pixels below the middle, which leaves 28 above and 28 below.
  float ascent = 0, descent = 0;      // at kBakedPixels
  static constexpr int kUiModes = 4;  // by UiPass
  GLuint uiPrograms[kUiModes] = {};
  // A mode whose shader does not use a sampler gets -1 for it, and setting it has no effect.
  GLint uTarget[kUiModes] = {}, uAtlas[kUiModes] = {}, uPictures[kUiModes] = {};

  // A code point outside the baked range, control characters such as a line break included,
  // becomes '?', so the index always stays inside `glyphs`.
  const stbtt_packedchar& glyph(int cp) const {
    if (cp < kFirstGlyph || cp >= kFirstGlyph + kGlyphCount) cp = '?';
    return glyphs[cp - kFirstGlyph];
  }
};

// Only names the path and does not look whether the file exists; the constructor copes with a font
// it cannot read.
std::string defaultFontFile() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

// Issues GL calls from its first line on, so the context must be current already. A font that
// cannot be read is logged and leaves a renderer that draws everything but texts.
GlRenderer::GlRenderer(const std::string& fontFile) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.meshProgram = link(kMeshVertex, kMeshFragment);
  // The mode number is the integer value of UiPass, by which draw() picks the program for a run.
  for (int mode = 0; mode < State::kUiModes; ++mode) {
    // The version directive has to come before everything else in a shader, so it is put in front
    // of MODE here and kUiFragment carries none itself.
    const std::string fragment =
        "#version 300 es\n#define MODE " + std::to_string(mode) + "\n" + kUiFragment;
    s.uiPrograms[mode] = link(kUiVertex, fragment.c_str());
    s.uTarget[mode] = glGetUniformLocation(s.uiPrograms[mode], "uTarget");
    s.uAtlas[mode] = glGetUniformLocation(s.uiPrograms[mode], "uAtlas");
    s.uPictures[mode] = glGetUniformLocation(s.uiPrograms[mode], "uPictures");
  }
  s.skyProgram = link(kSkyVertex, kSkyFragment);
  s.weatherProgram = link(kScreenVertex, kWeatherFragment);
  s.upscaleProgram = link(kUpscaleVertex, kUpscaleFragment);
  s.upscaleView = glGetUniformLocation(s.upscaleProgram, "uView");
  auto at = [](GLuint program, const char* name) { return glGetUniformLocation(program, name); };
  const GLuint m = s.meshProgram;
  // The names must stand in the order of MeshUniforms' fields: two swapped entries would still
  // compile but send values to the wrong uniform.
  s.mesh = {at(m, "uModel"),    at(m, "uViewProjection"), at(m, "uColor"), at(m, "uSurface"),
            at(m, "uTile"),     at(m, "uLight"),          at(m, "uEye"),   at(m, "uSun"),
            at(m, "uSkyLight"), at(m, "uGroundLight"),    at(m, "uFog"),   at(m, "uFogDensity"),
            at(m, "uWetness"),  at(m, "uSurfaces")};
  s.skyInverse = at(s.skyProgram, "uInverseViewProjection");
  s.skyTop = at(s.skyProgram, "uSkyTop");
  s.skyHorizon = at(s.skyProgram, "uHorizon");
  s.skySun = at(s.skyProgram, "uSun");
  s.skyLight = at(s.skyProgram, "uLight");
  s.skyClouds = at(s.skyProgram, "uClouds");
  s.skyTime = at(s.skyProgram, "uTime");
  s.skySurfaces = at(s.skyProgram, "uSurfaces");
  s.weatherKind = at(s.weatherProgram, "uWeather");
  s.weatherTime = at(s.weatherProgram, "uTime");
  s.weatherAspect = at(s.weatherProgram, "uAspect");
  s.weatherYaw = at(s.weatherProgram, "uYaw");
  s.weatherSurfaces = at(s.weatherProgram, "uSurfaces");
  // This vertex array has no attributes: the full-screen shaders compute their three corners from
  // gl_VertexID, but a vertex array is still bound for each such draw.
  glGenVertexArrays(1, &s.screenVao);

  // The surface pictures are made here, once: cheaper than shipping them.
  const int layers = int(Sheet::Count);
  glGenTextures(1, &s.surfaces);
  glBindTexture(GL_TEXTURE_2D_ARRAY, s.surfaces);
  // Reserves all layers at once; the null pointer means that their contents come from the loop
  // below.
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSurfaceSide, kSurfaceSide, layers, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  for (int layer = 0; layer < layers; ++layer) {
    const std::vector<std::uint8_t> picture = surfacePicture(layer);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kSurfaceSide, kSurfaceSide, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.data());
  }
  // Must follow the loop, because the smaller levels are computed from the full-size layers as
  // they are at this moment.
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Surfaces, clouds and weather use coordinates far beyond 1 and count on the pictures repeating.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);

  // In the order of Primitive's values, since drawMesh uses the value as an index.
  const Triangles meshes[kPrimitives] = {box(), sphere(), cylinder(), plane(), quad(), cone()};
  glGenVertexArrays(kPrimitives, s.meshVao);
  glGenBuffers(kPrimitives, s.meshVbo);
  for (int i = 0; i < kPrimitives; ++i) {
    glBindVertexArray(s.meshVao[i]);
    glBindBuffer(GL_ARRAY_BUFFER, s.meshVbo[i]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(meshes[i].size() * sizeof(glm::vec3)),
                 meshes[i].data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this call, so binding the array alone is
    // enough to draw the mesh later.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    s.meshCount[i] = GLsizei(meshes[i].size());
  }
  glGenVertexArrays(1, &s.uiVao);
  glGenBuffers(1, &s.uiVbo);
  glBindVertexArray(s.uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
  constexpr auto stride = GLsizei(sizeof(UiVertex));
  // With a buffer bound, GL takes the pointer argument as a byte offset into it; this makes that
  // cast.
  auto field = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, field(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, field(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  // Colour bytes are normalised, so 255 arrives in the shader as 1.0. The pick bytes below are
  // handled the same way.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, field(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_UNSIGNED_BYTE, GL_TRUE, stride, field(offsetof(UiVertex, pick)));
  glBindVertexArray(0);

  std::ifstream in(fontFile, std::ios::binary);
  // A file that does not open leaves this empty, which the check on `ttf` below turns into the
  // case without a font.
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
  // Two zeroed bytes a texel, uploaded below as red and green.
  std::vector<std::uint8_t> atlas(std::size_t(kUiAtlasWidth) * kUiAtlasHeight * 2);
  // The glyphs packed with room for their outlines between them and around the rows' edges.
  std::vector<unsigned char> bitmap(std::size_t(kUiAtlasWidth) * kUiGlyphRows);
  // Packing starts `pad` rows down and `pad` columns in and works on an area smaller by two pads
  // each way, but the row stride stays the full atlas width.
  constexpr int pad = kUiGlyphPadding;
  stbtt_fontinfo info;
  stbtt_pack_context pack;
  bool packed =
      !ttf.empty() && stbtt_InitFont(&info, ttf.data(), 0) &&
      stbtt_PackBegin(&pack, bitmap.data() + pad * kUiAtlasWidth + pad, kUiAtlasWidth - 2 * pad,
                      kUiGlyphRows - 2 * pad, kUiAtlasWidth, pad, nullptr);
  if (packed) {
    // Fails when the glyphs do not all fit. PackEnd is called only after a PackBegin that
    // succeeded, since `packed` is false otherwise.
    packed = stbtt_PackFontRange(&pack, ttf.data(), 0, kBakedPixels, kFirstGlyph, kGlyphCount,
                                 s.glyphs) != 0;
    stbtt_PackEnd(&pack);
  }
  if (!packed) {
    log::error(fontFile + ": cannot read the font; texts are not drawn");
  } else {
    // The packer counted from the shifted start, so its coordinates are moved by `pad` to count
    // from the corner of the whole bitmap, which the texture coordinates in uiBatch rely on.
    for (stbtt_packedchar& g : s.glyphs) {
      g.x0 += pad;
      g.x1 += pad;
      g.y0 += pad;
      g.y1 += pad;
    }
    // Glyph coverage goes into the red channel of the atlas's first rows. It has to be there
    // before the outlines are baked, because that call gets nothing but the atlas.
    for (std::size_t i = 0; i < bitmap.size(); ++i) atlas[2 * i] = bitmap[i];
    bakeUiOutlines(atlas);
    s.hasFont = true;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // The font's metrics are in its own units; this factor brings them to baked pixels, the unit
    // of the packed glyphs.
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedPixels);
    s.ascent = float(ascent) * scale;
    s.descent = float(descent) * scale;
  }
  // Done with or without a font: rectangles, discs and rings are read from this atlas too.
  bakeUiShapes(atlas);
  glGenTextures(1, &s.atlas);
  glBindTexture(GL_TEXTURE_2D, s.atlas);
  // Rows of two-byte texels need not end on a multiple of four bytes, the padding GL assumes by
  // default.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, kUiAtlasWidth, kUiAtlasHeight, 0, GL_RG, GL_UNSIGNED_BYTE,
               atlas.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // The UI's pictures are painted here, once, like the surfaces.
  const std::vector<std::uint8_t> pictures = paintPictureAtlas();
  glGenTextures(1, &s.pictures);
  glBindTexture(GL_TEXTURE_2D, s.pictures);
  // Back to GL's default, which suits RGBA rows because they are always a multiple of four bytes
  // long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPictureAtlasSize.x, kPictureAtlasSize.y, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pictures.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  // Reads a single mip level per pixel, where the surfaces above blend two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Needs the same context to be current as the constructor did, or the objects would not be
// released.
GlRenderer::~GlRenderer() {
  State& s = *state_;
  glDeleteTextures(1, &s.pictures);
  glDeleteTextures(1, &s.atlas);
  glDeleteTextures(1, &s.surfaces);
  // The smaller view's objects exist only if some frame was drawn scaled.
  if (s.viewFramebuffer) {
    glDeleteFramebuffers(1, &s.viewFramebuffer);
    glDeleteTextures(1, &s.viewColor);
    glDeleteRenderbuffers(1, &s.viewDepth);
  }
  glDeleteBuffers(kPrimitives, s.meshVbo);
  glDeleteVertexArrays(kPrimitives, s.meshVao);
  glDeleteVertexArrays(1, &s.screenVao);
  glDeleteProgram(s.skyProgram);
  glDeleteProgram(s.weatherProgram);
  glDeleteProgram(s.upscaleProgram);
  glDeleteBuffers(1, &s.uiVbo);
  glDeleteVertexArrays(1, &s.uiVao);
  glDeleteProgram(s.meshProgram);
  for (GLuint program : s.uiPrograms) glDeleteProgram(program);
}

// Adds up the glyphs' advances at the baked size, without kerning, and scales the sum: advances of
// 60 in total at size 24 give 60 * 24 / 48 = 30. Without a font it returns 0. uiBatch advances its
// pen by the same amounts, so measured and drawn widths agree.
float GlRenderer::textWidth(const std::string& text, float fontSize) const {
  if (!state_->hasFont) return 0;
  float width = 0;
  for (int cp : codepoints(text)) width += state_->glyph(cp).xadvance;
  return width * fontSize / kBakedPixels;
}

// The 2D layer's quads in drawing order, texts laid out with the baked glyphs.
UiBatch GlRenderer::uiBatch(const Frame& frame) const {
  const State& s = *state_;
  UiBatch batch;
  auto splitAt = frame.uiMeshes.begin();
  for (std::size_t index = 0; index < frame.ui.size(); ++index) {
    // A 3D object drawn over the shapes before this one ends the run there.
    if (splitAt != frame.uiMeshes.end() && splitAt->afterUi <= index) {
      // Ends the current run so that draw() can put the 3D object between two draw calls. Several
      // objects at the same place cause a single split.
      batch.split();
      while (splitAt != frame.uiMeshes.end() && splitAt->afterUi <= index) ++splitAt;
    }
    const UiDraw& d = frame.ui[index];
    if (d.shape != Shape2D::Text) {
      batch.shape(d, index);
      continue;
    }
    // Texts are dropped silently here; the missing font was logged once by the constructor.
    if (!s.hasFont || d.fontSize <= 0) continue;
    float size = d.fontSize;
    const float wide = textWidth(d.text, size);
    // A text too wide for its element shrinks until it fits: 200 wide at size 40 in an element of
    // 100 becomes size 20. It is never enlarged, and its height is not looked at.
    if (wide > d.size.x && wide > 0) size *= d.size.x / wide;
    const float k = size / kBakedPixels;
    // Baseline so that the glyphs' ascent and descent are centred in the rectangle.
    const float baseline = d.min.y + d.size.y / 2 - (s.ascent + s.descent) * k / 2;
    const std::vector<int> text = codepoints(d.text);
    // Each glyph's quad, or for the outline (the atlas's widened glyphs) its quad grown by
    // the outline's reach and a texel.
    auto glyphs = [&](bool outline, const Color& color) {
      // Measured in baked texels, so it scales with the text through `k` and applies equally to
      // the quad and to its texture coordinates.
      const float grow = outline ? float(kUiOutlineTexels + 1) : 0;
      // Centres the text. `size` may have shrunk above, so the width is measured again and not
      // taken from `wide`.
      float x = d.min.x + (d.size.x - textWidth(d.text, size)) / 2;
      for (int cp : text) {
        const stbtt_packedchar& g = s.glyph(cp);
        // The font's y runs downwards from the baseline and the UI's runs upwards, hence the
        // subtraction. A glyph with yoff -35 and height 35 has its bottom on the baseline and its
        // top 35 * k above it.
        const glm::vec2 a{x + (g.xoff - grow) * k,
                          baseline - (g.yoff + float(g.y1 - g.y0) + grow) * k};
        const glm::vec2 b{x + (g.xoff + float(g.x1 - g.x0) + grow) * k,
                          baseline - (g.yoff - grow) * k};
        const float w = kUiAtlasWidth, h = kUiAtlasHeight;
        // The lower left corner takes the glyph's last row (y1) and the upper right its first
        // (y0), because the bitmap is stored top row first.
        batch.quad(UiPass::Atlas, index, a, b, {(g.x0 - grow) / w, (g.y1 + grow) / h},
                   {(g.x1 + grow) / w, (g.y0 - grow) / h}, color, outline);
        // The advance leaves `grow` out, so that outline and fill of a glyph stay centred on each
        // other.
        x += g.xadvance * k;
      }
    };
    // All outlines come before all fills; drawn glyph by glyph, an outline would cover the edge of
    // the letter before it.
    if (d.outline.a > 0) glyphs(true, d.outline);
    if (d.color.a > 0) glyphs(false, d.color);
  }
  return batch;
}

// Counts from the start of the latest draw(), including shadows, sky, weather, the upscale and the
// UI runs.
int GlRenderer::drawCalls() const {
  return state_->drawCalls;
}

// Draws meshes with the frame's camera into whatever framebuffer and viewport are set. With
// `whole` it is the main scene with shadows, sky and weather; without it, only the given meshes
// over the picture so far. Blending must be off on entry. It changes program, vertex array and
// texture unit 1, so the caller has to bind its own again.
void GlRenderer::drawView(const Frame& frame, const std::vector<MeshDraw>& meshes, bool whole) {
  State& s = *state_;
  const Atmosphere& air = frame.atmosphere;
  const glm::mat4 vp = frame.projection * frame.view;
  // Points from the light into the scene, which is why the shaders negate it. A zero vector cannot
  // be normalised and must not come in here.
  const glm::vec3 light =
      glm::normalize(frame.hasAtmosphere ? air.sunDirection : frame.lightDirection);
  // Surfaces have a unit of their own, so the UI's textures on units 0 and 2 stay bound.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, s.surfaces);
  glEnable(GL_DEPTH_TEST);
  // The sky is drawn at depth exactly 1, the value the depth buffer is cleared to; with GL_LESS it
  // would fail the test everywhere.
  glDepthFunc(GL_LEQUAL);
  auto rgb = [](const Color& c) { return glm::vec3{c.r, c.g, c.b}; };

  glUseProgram(s.meshProgram);
  const MeshUniforms& u = s.mesh;
  // The inverse of the view matrix places the camera in the world, and its last column is the
  // position.
  const glm::vec3 eye = glm::vec3(glm::inverse(frame.view)[3]);
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
  glUniform3fv(u.light, 1, glm::value_ptr(light));
  glUniform3fv(u.eye, 1, glm::value_ptr(eye));
  glUniform1i(u.surfaces, 1);
  if (frame.hasAtmosphere) {
    const glm::vec3 sky = rgb(air.skyTop) * 0.45f + rgb(air.horizon) * 0.35f;
    glUniform3fv(u.sun, 1, glm::value_ptr(rgb(air.sun) * 0.75f));
    glUniform3fv(u.skyLight, 1, glm::value_ptr(sky));
    glUniform3fv(u.groundLight, 1, glm::value_ptr(rgb(air.groundLight)));
    glUniform3fv(u.fog, 1, glm::value_ptr(rgb(air.horizon)));
    glUniform1f(u.fogDensity, air.fogDensity);
    glUniform1f(u.wetness, air.wetness);
  } else {
    // Flat studio light: sky and ground are equal, so the ambient part is 0.5 for every normal,
    // and a face turned straight to the light gets 0.5 + 0.55 = 1.05 times its colour.
    glUniform3f(u.sun, 0.55f, 0.55f, 0.55f);
    glUniform3f(u.skyLight, 0.5f, 0.5f, 0.5f);
    glUniform3f(u.groundLight, 0.5f, 0.5f, 0.5f);
    glUniform3fv(u.fog, 1, glm::value_ptr(rgb(frame.sky)));
    // Zero density gives 1 - exp(0) = 0, so no fog is mixed in at any distance.
    glUniform1f(u.fogDensity, 0);
    glUniform1f(u.wetness, 0);
  }
  // The primitive whose vertex array is bound, to save rebinding it for a row of equal shapes; -1
  // means none yet.
  int bound = -1;
  auto drawMesh = [&](Primitive primitive, const glm::mat4& model, const Color& color,
                      Surface surface, float tile) {
    const int i = static_cast<int>(primitive);
    if (i != bound) glBindVertexArray(s.meshVao[i]);
    bound = i;
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniform4f(u.color, color.r, color.g, color.b, color.a);
    glUniform1i(u.surface, int(surface));
    // A positive tile size overrides the surface's own. The mask keeps the index inside the
    // table's 16 entries, and the shader divides by this value, so it must not be 0.
    glUniform1f(u.tile, tile > 0 ? tile : kTileMetres[int(surface) & 15]);
    glDrawArrays(GL_TRIANGLES, 0, s.meshCount[i]);
    ++s.drawCalls;
  };
  // Only the depth goes: the colours are the UI drawn so far. Each group of previews thus lies
  // over everything before it, whatever its distance.
  if (!whole) glClear(GL_DEPTH_BUFFER_BIT);
  for (const MeshDraw& m : meshes) drawMesh(m.primitive, m.model, m.color, m.surface, m.tile);

  if (whole && !frame.blobs.empty()) {
    // Shadows lie on the ground: blended, drawn a little in front of it, writing no depth.
    glEnable(GL_BLEND);
    // The alpha factors leave the target's alpha as it was, so the view stays opaque for the
    // upscale.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2, -2);
    for (const Blob& b : frame.blobs) {
      // The plane is 1 wide, so twice the radius makes it span the blob; the small lift works with
      // the polygon offset against flicker on flat ground.
      const glm::mat4 model =
          glm::scale(glm::translate(glm::mat4{1}, b.centre + glm::vec3{0, 0.02f, 0}),
                     glm::vec3{b.radius * 2, 1, b.radius * 2});
      drawMesh(Primitive::Plane, model, {0, 0, 0, 0.55f}, Surface::Shadow, 1);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Depth clears obey this mask too: left off, the next clear of the depth buffer would do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  // The sky after the surfaces, at the far plane: only the pixels they left are shaded.
  if (whole && frame.hasAtmosphere) {
    // From here on the mesh program is no longer in use and `bound` no longer tells the bound
    // vertex array, so drawMesh must not be called below this point.
    glUseProgram(s.skyProgram);
    glDepthMask(GL_FALSE);
    // Turns corners of the screen back into world points, from which the sky shader gets its view
    // rays.
    glUniformMatrix4fv(s.skyInverse, 1, GL_FALSE, glm::value_ptr(glm::inverse(vp)));
    glUniform3fv(s.skyTop, 1, glm::value_ptr(rgb(air.skyTop)));
    glUniform3fv(s.skyHorizon, 1, glm::value_ptr(rgb(air.horizon)));
    glUniform3fv(s.skySun, 1, glm::value_ptr(rgb(air.sun)));
    glUniform3fv(s.skyLight, 1, glm::value_ptr(light));
    glUniform1f(s.skyClouds, air.clouds);
    glUniform1f(s.skyTime, float(frame.time));
    glUniform1i(s.skySurfaces, 1);
    glBindVertexArray(s.screenVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++s.drawCalls;
    glDepthMask(GL_TRUE);
  }

  if (whole && frame.hasAtmosphere &&
      (air.weather == Weather::Rain || air.weather == Weather::Snow)) {
    // Rain and snow fall in front of everything, so they are not tested against the scene.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glUseProgram(s.weatherProgram);
    // The camera looks along its own negative z axis, the negated third column of the inverse
    // view.
    const glm::vec3 forward = -glm::vec3(glm::inverse(frame.view)[2]);
    glUniform1i(s.weatherKind, air.weather == Weather::Rain ? 1 : 2);
    glUniform1f(s.weatherTime, float(frame.time));
    // A target without height falls back to 1 instead of dividing by zero.
    glUniform1f(s.weatherAspect,
                frame.target.y > 0 ? float(frame.target.x) / float(frame.target.y) : 1);
    // The falling layer turns with the view, so that it seems to hang in the world.
    glUniform1f(s.weatherYaw, std::atan2(forward.x, forward.z) * 1.2f);
    glUniform1i(s.weatherSurfaces, 1);
    glBindVertexArray(s.screenVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++s.drawCalls;
    glDisable(GL_BLEND);
  }
  // The 2D layer is ordered by drawing alone and must not be tested against the scene's depth.
  glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
}

// Draws the whole frame into the framebuffer bound at the call and leaves that one bound. The
// order is letterbox, 3D view, upscale if scaled, then the UI with its 3D previews.
void GlRenderer::draw(const Frame& frame) {
  State& s = *state_;
  s.drawCalls = 0;
  // Set afresh since the context's state may come from elsewhere. Without culling, faces show from
  // both sides; with the scissor off, the letterbox clear reaches the whole canvas.
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  const bool letterboxed = frame.canvas.x > 0 && frame.canvas.y > 0;
  if (letterboxed) {
    // Letterboxed: black around the target, which then takes the sky's colour.
    glViewport(0, 0, frame.canvas.x, frame.canvas.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Drawing into the target: its viewport, clipped to it when letterboxed.
  auto onTarget = [&] {
    // A viewport does not limit glClear but a scissor does; without it, the clear to the sky's
    // colour would paint over the black bars.
    if (letterboxed) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(frame.origin.x, frame.origin.y, frame.target.x, frame.target.y);
    }
    glViewport(frame.origin.x, frame.origin.y, frame.target.x, frame.target.y);
  };
  // With an atmosphere the background starts in the horizon's colour, the one the fog fades to.
  const Color clear = frame.hasAtmosphere ? frame.atmosphere.horizon : frame.sky;
  const float scale = std::clamp(frame.viewScale, 0.25f, 1.0f);
  // A target of 1280 x 720 at scale 0.5 is drawn at 640 x 360. At least one pixel a side remains,
  // so the storage is never empty.
  const glm::ivec2 viewSize{std::max(1, int(std::lround(float(frame.target.x) * scale))),
                            std::max(1, int(std::lround(float(frame.target.y) * scale)))};
  GLint targetFramebuffer = 0;
  // The caller may draw into a framebuffer of its own, so the binding is remembered and not
  // assumed to be 0.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &targetFramebuffer);
  // Without a camera there is nothing to save, and at equal size the detour would only cost a
  // copy.
  const bool scaled = frame.hasCamera && viewSize != frame.target;
  if (scaled) {
    if (viewSize != s.viewSize) {
      // Names are generated once; later size changes only replace the storage behind them.
      if (!s.viewFramebuffer) {
        glGenFramebuffers(1, &s.viewFramebuffer);
        glGenTextures(1, &s.viewColor);
        glGenRenderbuffers(1, &s.viewDepth);
      }
      glBindTexture(GL_TEXTURE_2D, s.viewColor);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, viewSize.x, viewSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
      // The texture has a single level, and GL's default minifying filter expects mipmaps, without
      // which it would count as incomplete.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glBindRenderbuffer(GL_RENDERBUFFER, s.viewDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, viewSize.x, viewSize.y);
      glBindFramebuffer(GL_FRAMEBUFFER, s.viewFramebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.viewColor, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.viewDepth);
      s.viewSize = viewSize;
    }
    // The scissor is still off here, so the clear below covers the whole smaller view even in a
    // letterboxed frame.
    glBindFramebuffer(GL_FRAMEBUFFER, s.viewFramebuffer);
    glViewport(0, 0, viewSize.x, viewSize.y);
  } else {
    onTarget();
  }
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (frame.hasCamera) drawView(frame, frame.meshes, true);
  if (scaled) {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(targetFramebuffer));
    onTarget();
    // drawView left blending and depth testing off, so the stretched picture simply replaces every
    // pixel of the target, which therefore needed no clear.
    glUseProgram(s.upscaleProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.viewColor);
    glUniform1i(s.upscaleView, 0);
    glBindVertexArray(s.screenVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++s.drawCalls;
  }

  // Uniforms belong to each program, so all four get the target's size, which can change between
  // frames. The numbers 0 and 2 are the texture units useUi binds.
  for (int mode = 0; mode < State::kUiModes; ++mode) {
    glUseProgram(s.uiPrograms[mode]);
    glUniform2f(s.uTarget[mode], float(frame.target.x), float(frame.target.y));
    glUniform1i(s.uAtlas[mode], 0);
    glUniform1i(s.uPictures[mode], 2);
  }
  int used = -1;  // the UI program in use
  // Sets up all the UI's runs depend on, at the start and again after each drawView. Resetting
  // `used` makes the next run select its program, since drawView selected another.
  auto useUi = [&] {
    used = -1;
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, s.pictures);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.atlas);
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    glEnable(GL_BLEND);
  };
  useUi();
  // Built after useUi, which has bound the vertex buffer that the upload below fills.
  const UiBatch batch = uiBatch(frame);
  // Every shape's vertices go into one buffer, uploaded once: re-filling a buffer between
  // draws would make the driver wait for the previous draw.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.vertices().size() * sizeof(UiVertex)),
               batch.vertices().data(), GL_STREAM_DRAW);
  // 3D objects inside the UI (previews) between the shapes they lie over and under.
  auto nextMesh = frame.uiMeshes.begin();
  // Draws the 3D objects due before shape `ui` and moves `nextMesh` past them. An object with
  // afterUi 3 comes after shapes 0 to 2 and before shape 3. `uiMeshes` must be sorted by afterUi;
  // uiBatch splits by the same rule, so no run reaches across an object.
  auto meshesUpTo = [&](std::size_t ui) {
    auto end = nextMesh;
    while (end != frame.uiMeshes.end() && end->afterUi <= ui) ++end;
    // Nothing is due, or there is no camera to draw with; the objects are then passed over so that
    // they are not looked at again.
    if (end == nextMesh || !frame.hasCamera) {
      nextMesh = end;
      return;
    }
    std::vector<MeshDraw> meshes;
    for (auto it = nextMesh; it != end; ++it) meshes.push_back(it->mesh);
    glDisable(GL_BLEND);
    drawView(frame, meshes, false);
    nextMesh = end;
    useUi();
  };
  for (const UiRun& run : batch.runs()) {
    meshesUpTo(run.ui);
    // Tint multiplies what is already there by the shader's output: a channel of 0.5 at alpha 0.5
    // gives a factor of 0.75. The other passes blend by alpha and also add their coverage to the
    // target's alpha.
    if (run.pass == UiPass::Tint)
      glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const int mode = static_cast<int>(run.pass);
    // Neighbouring runs of the same pass, split only by a 3D object or otherwise, share the
    // program unless useUi reset `used`.
    if (mode != used) glUseProgram(s.uiPrograms[mode]);
    used = mode;
    glDrawArrays(GL_TRIANGLES, GLint(run.first), GLsizei(run.count));
    ++s.drawCalls;
  }
  // Objects that lie over the last shape have no run after them and are drawn here.
  meshesUpTo(frame.ui.size());
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

// Blocks until GL has carried out all commands given so far, for instance before timing a frame.
void GlRenderer::finish() {
  glFinish();
}

// Reads RGBA bytes from the lower left corner of the bound framebuffer and returns them top row
// first, the order the encoders below expect. The sizes must not be negative.
std::vector<unsigned char> readPixels(int width, int height) {
  std::vector<unsigned char> bottomUp(std::size_t(width) * std::size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<unsigned char> rows(bottomUp.size());
  const std::size_t stride = std::size_t(width) * 4;
  // GL delivers the bottom row first, so rows are copied in reverse: at height 3, output row 0 is
  // read from row 2.
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.data() + std::size_t(height - 1 - y) * stride, stride,
                rows.data() + std::size_t(y) * stride);
  return rows;
}

namespace {

// The image writer's callback: `into` is the string being filled, and each call appends one more
// piece, so it must not overwrite earlier ones.
void appendBytes(void* into, void* data, int size) {
  static_cast<std::string*>(into)->append(static_cast<const char*>(data),
                                          static_cast<std::size_t>(size));
}

}  // namespace

// `rgba` must hold width * height * 4 bytes, rows packed without gaps. An empty string means that
// encoding failed.
std::string encodePng(int width, int height, const std::vector<unsigned char>& rgba) {
  std::string bytes;
  if (stbi_write_png_to_func(appendBytes, &bytes, width, height, 4, rgba.data(), width * 4) == 0)
    return {};
  return bytes;
}

// Takes the same input as encodePng and also returns an empty string on failure. JPEG has no
// alpha, so that channel is lost.
std::string encodeJpeg(int width, int height, const std::vector<unsigned char>& rgba) {
  constexpr int kJpegQuality = 88;
  std::string bytes;
  if (stbi_write_jpg_to_func(appendBytes, &bytes, width, height, 4, rgba.data(), kJpegQuality) == 0)
    return {};
  return bytes;
}

}  // namespace engine::render
