/*
 * Holds the GLSL text of the two stages that initOpenGL compiles and links, so a mistake in it
 * shows only at run time, as a fall back to plain scaling. The vertex stage passes the quad on;
 * the fragment stage works backwards, finding for each output pixel the place in the source it
 * comes from, and then applies one view option. The uniform names must match those set in render,
 * where a name that is not found is ignored without an error. editFrameOnCpu computes the same
 * edit, so a changed formula has to change there too.
 */
#include "frameprocessor.h"

namespace ilo {

// Locations 0 and 1 are the attribute numbers initOpenGL enables. The quad is in clip space
// already, so no matrix is needed.
const char *FrameProcessor::vertexShaderSource()
{
    return R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aTexCoord;
out vec2 TexCoord;
void main()
{
    gl_Position = vec4(aPos, 0.0, 1.0);
    TexCoord = aTexCoord;
}
)";
}

// Texture coordinate (0, 0) is the top-left of the source; all coordinates are normalised so
// that 0..1 covers the whole picture.
const char *FrameProcessor::fragmentShaderSource()
{
    // At zoom 2 without a move, 1.0 maps to (1.0 - 0.5) / 2 + 0.5 = 0.75, so the middle half fills
    // the output. Scaling x by the aspect around the rotation keeps a non-square picture from
    // shearing. Repeat type 1 mirrors at the middle, 0.75 becoming 0.25; type 2 with count 2 gives
    // three copies, 0.4 becoming 1.2 and then 0.2. mirrorWrap folds 1.2 to 0.8 and -0.2 to 0.2.
    // Blur takes 49 look-ups and neon 72, nine edges of eight, besides the first one. Option 7
    // snaps to fiftieths: 0.51 reads at 0.5.
    return R"(#version 330 core
in vec2 TexCoord;
out vec4 FragColor;

uniform sampler2D screenTexture;
uniform vec2 u_resolution;
uniform vec2 u_imgSize;
uniform float u_zoom;
uniform vec2 u_pos;
uniform float u_rotate;
uniform int u_repX_type;
uniform int u_repX_val;
uniform int u_repY_type;
uniform int u_repY_val;
uniform int u_viewOption;
uniform vec3 u_customColor;
uniform float u_neonIntensity;

// Triangle wave: 0..1 unchanged, everything outside folded back in.
vec2 mirrorWrap(vec2 c)
{
    return 1.0 - abs(mod(c, 2.0) - 1.0);
}

float repeatAxis(float c, int type, int count)
{
    if (type == 1) {
        c = 1.0 - abs(mod(c, 2.0) - 1.0);
        if (c > 0.5)
            c = 1.0 - c;
    } else if (type == 2) {
        c = mod(c * float(count + 1), 1.0);
    }
    return c;
}

vec4 tap(vec2 uv)
{
    return texture(screenTexture, mirrorWrap(uv));
}

float luma(vec2 uv)
{
    return dot(tap(uv).rgb, vec3(0.299, 0.587, 0.114));
}

vec4 gaussianBlur(vec2 uv)
{
    vec2 texel = 1.0 / u_imgSize;
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int y = -3; y <= 3; ++y) {
        for (int x = -3; x <= 3; ++x) {
            float w = 1.0 / (1.0 + float(x * x + y * y));
            sum += tap(uv + vec2(float(x), float(y)) * texel) * w;
            weights += w;
        }
    }
    return sum / weights;
}

vec3 edgeColor(vec2 uv)
{
    vec2 t = 1.0 / u_imgSize;
    float tl = luma(uv + vec2(-t.x, -t.y));
    float tc = luma(uv + vec2(0.0, -t.y));
    float tr = luma(uv + vec2(t.x, -t.y));
    float ml = luma(uv + vec2(-t.x, 0.0));
    float mr = luma(uv + vec2(t.x, 0.0));
    float bl = luma(uv + vec2(-t.x, t.y));
    float bc = luma(uv + vec2(0.0, t.y));
    float br = luma(uv + vec2(t.x, t.y));
    float gx = (tr + 2.0 * mr + br) - (tl + 2.0 * ml + bl);
    float gy = (bl + 2.0 * bc + br) - (tl + 2.0 * tc + tr);
    float magnitude = clamp(sqrt(gx * gx + gy * gy), 0.0, 1.0);
    return u_customColor * magnitude;
}

vec4 neonGlow(vec2 uv)
{
    vec2 t = 1.5 / u_imgSize;
    vec3 core = edgeColor(uv);
    vec3 glow = edgeColor(uv + vec2(t.x, 0.0)) + edgeColor(uv + vec2(-t.x, 0.0))
              + edgeColor(uv + vec2(0.0, t.y)) + edgeColor(uv + vec2(0.0, -t.y))
              + edgeColor(uv + vec2(t.x, t.y)) + edgeColor(uv + vec2(-t.x, t.y))
              + edgeColor(uv + vec2(t.x, -t.y)) + edgeColor(uv + vec2(-t.x, -t.y));
    glow /= 8.0;
    return vec4(min(core + glow * u_neonIntensity * 2.0, vec3(1.0)), 1.0);
}

void main()
{
    vec2 st = TexCoord - 0.5;
    st -= u_pos;
    st /= u_zoom;
    float aspect = u_resolution.x / u_resolution.y;
    st.x *= aspect;
    float angle = radians(-u_rotate);
    float c = cos(angle);
    float s = sin(angle);
    st = vec2(st.x * c - st.y * s, st.x * s + st.y * c);
    st.x /= aspect;
    vec2 uv = st + 0.5;
    uv.x = repeatAxis(uv.x, u_repX_type, u_repX_val);
    uv.y = repeatAxis(uv.y, u_repY_type, u_repY_val);
    uv = mirrorWrap(uv);

    vec4 color = texture(screenTexture, uv);
    if (u_viewOption == 1) {
        float g = dot(color.rgb, vec3(0.299, 0.587, 0.114));
        color = vec4(g, g, g, color.a);
    } else if (u_viewOption == 2) {
        color = vec4(1.0 - color.rgb, color.a);
    } else if (u_viewOption == 3) {
        vec3 rgb = color.rgb;
        color = vec4(min(dot(rgb, vec3(0.393, 0.769, 0.189)), 1.0),
                     min(dot(rgb, vec3(0.349, 0.686, 0.168)), 1.0),
                     min(dot(rgb, vec3(0.272, 0.534, 0.131)), 1.0), color.a);
    } else if (u_viewOption == 4) {
        color = vec4((color.rgb - 0.5) * 1.5 + 0.5, color.a);
    } else if (u_viewOption == 5) {
        color = gaussianBlur(uv);
    } else if (u_viewOption == 6) {
        color = vec4(edgeColor(uv), 1.0);
    } else if (u_viewOption == 7) {
        color = texture(screenTexture, floor(uv * 50.0) / 50.0);
    } else if (u_viewOption == 8) {
        color = neonGlow(uv);
    }
    FragColor = color;
}
)";
}

} // namespace ilo
