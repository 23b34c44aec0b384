/*
 * Holds the GLSL text for drawing LEDs over a background picture and for turning the result into a
 * display image. The background and LED shaders work in linear light and write two colour outputs,
 * one for the visible scene and one for emitted light. The full-screen shaders extract bright
 * parts, blur and streak them, keep a fading history and scale a texture. kCompositeFS sums scene,
 * bloom and streak textures and is the only one that applies tone mapping and display gamma, so
 * the textures it reads have to be linear still.
 */
#include "simulationshaders.h"

namespace SimShaders {

// Passes positions through untouched, so the vertex data has to be in clip space already (-1 to 1)
// and has to bring its own texture coordinates.
const char *const kFsQuadVS = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() { vUv = aUv; gl_Position = vec4(aPos, 0.0, 1.0); }
)";

// Scales a unit quad to the picture size, applies zoom and pan to get pixels, then converts pixels
// to clip space. The y axis is flipped because pixel rows count downwards: with a viewport 800
// wide and 600 high, pixel (200, 0) becomes (-0.5, 1.0). kLedVS uses the same conversion in
// toClip(), and both must stay equal or the LEDs drift off the picture.
const char *const kBgVS = R"(#version 330 core
layout(location = 0) in vec2 aPos;
uniform vec2 uViewport;
uniform float uZoom;
uniform vec2 uPan;
uniform vec2 uBgSize;
out vec2 vUv;
void main() {
    vec2 px = aPos * uBgSize * uZoom + uPan;
    vUv = aPos;
    gl_Position = vec4(px.x / uViewport.x * 2.0 - 1.0, 1.0 - px.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// Decodes the picture to linear light with a 2.2 power before dimming it, so that LED light can be
// added to it correctly. The emission output is black: the picture itself does not count as
// emitted light.
const char *const kBgFS = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform float uBgLevel;
layout(location = 0) out vec4 oScene;
layout(location = 1) out vec4 oEmit;
void main() {
    vec3 c = pow(texture(uTex, vUv).rgb, vec3(2.2)) * uBgLevel;
    oScene = vec4(c, 1.0);
    oEmit = vec4(0.0, 0.0, 0.0, 1.0);
}
)";

// Expands corner numbers 0 to 3 into a quad around the mean of an LED's four points. Pass 1 sizes
// the quad in millimetres along the aim direction, converted by uMmPerScene; otherwise it covers
// core and halo. A core under 4 pixels wide would flicker or vanish, so it is enlarged to 4 pixels
// and its energy lowered to match: at 2 pixels the ratio is 0.5, giving energy 0.25 for a dot
// (area) and 0.5 for a linear LED (width only). The six drive levels arrive packed as four in
// aLevA and two in aLevB.
const char *const kLedVS = R"(#version 330 core
layout(location = 0) in float aCorner;
layout(location = 1) in vec2 aP0;
layout(location = 2) in vec2 aP1;
layout(location = 3) in vec2 aP2;
layout(location = 4) in vec2 aP3;
layout(location = 5) in vec4 aLevA;
layout(location = 6) in vec2 aDir;
layout(location = 7) in vec4 aLevB;
uniform int uPass;
uniform vec2 uViewport;
uniform float uZoom;
uniform vec2 uPan;
uniform float uLevelScale;
uniform float uHaloExtent;
uniform int uLedType;
uniform float uCoreSize;
uniform float uHaloSpread;
uniform float uRefDim;
uniform float uUniformity;
uniform vec3 uWashExtent;
uniform vec2 uWashAim;
uniform float uMmPerScene;
out vec2 vLocal;
out vec2 vWash;
out vec2 vScene;
flat out vec3 vDriveA;
flat out vec3 vDriveB;
flat out float vEnergy;
flat out float vCoreFrac;

vec4 toClip(vec2 s) {
    vec2 px = s * uZoom + uPan;
    return vec4(px.x / uViewport.x * 2.0 - 1.0, 1.0 - px.y / uViewport.y * 2.0, 0.0, 1.0);
}

void main() {
    int ci = int(aCorner + 0.5);
    vec2 local = ci == 0 ? vec2(-1.0, -1.0) : ci == 1 ? vec2(1.0, -1.0)
               : ci == 2 ? vec2(1.0, 1.0) : vec2(-1.0, 1.0);
    vDriveA = aLevA.rgb * uLevelScale;
    vDriveB = vec3(aLevA.a, aLevB.r, aLevB.g) * uLevelScale;
    vec2 centre = (aP0 + aP1 + aP2 + aP3) * 0.25;
    vLocal = local;
    float dirLen = length(aDir);
    if (uPass == 1) {
        vec2 X = vec2(1.0, 0.0);
        if (dirLen > 1e-5) X = aDir / dirLen;
        else if (length(aP1 - aP0) > 1e-5) X = normalize(aP1 - aP0);
        vec2 up = vec2(X.y, -X.x);
        vec2 forward = normalize(uWashAim.x * X - uWashAim.y * up);
        vec2 side = vec2(-forward.y, forward.x);
        float u = local.y < 0.0 ? -uWashExtent.x : uWashExtent.y;
        float v = local.x * uWashExtent.z;
        vec2 pos = centre + (forward * u + side * v) / max(uMmPerScene, 1e-6);
        vWash = vec2(u, v);
        vScene = pos;
        vEnergy = 1.0;
        vCoreFrac = 1.0;
        gl_Position = toClip(pos);
        return;
    }
    float maxDim = max(length(aP1 - aP0), length(aP2 - aP1));
    float ref = uRefDim > 1e-4 ? uRefDim : maxDim;
    float footprint = mix(maxDim, ref, clamp(uUniformity, 0.0, 1.0));
    vec2 X = vec2(1.0, 0.0);
    if (uLedType == 1) {
        if (dirLen >= 1e-5) X = aDir / dirLen;
    } else if (length(aP1 - aP0) > 1e-5) {
        X = normalize(aP1 - aP0);
    }
    vec2 Y = vec2(-X.y, X.x);
    float coreHalf = footprint * 0.5 * max(uCoreSize, 1e-4);
    float energy = 1.0;
    float diameter = 2.0 * coreHalf * uZoom;
    if (diameter > 0.0 && diameter < 4.0) {
        float ratio = diameter / 4.0;
        coreHalf = 2.0 / max(uZoom, 1e-6);
        energy = uLedType == 1 ? ratio : ratio * ratio;
    }
    float quadHalf = max(coreHalf * max(uHaloExtent, 1.0), coreHalf + uHaloSpread);
    vCoreFrac = coreHalf / max(quadHalf, 1e-6);
    vEnergy = energy;
    vec2 halfExt = uLedType == 1 ? vec2(max(dirLen, maxDim) * 0.5, quadHalf) : vec2(quadHalf);
    vec2 pos = centre + local.x * X * halfExt.x + local.y * Y * halfExt.y;
    vWash = vec2(0.0);
    vScene = pos;
    gl_Position = toClip(pos);
}
)";

// Both passes mix six emitters in XYZ, and a colour outside the RGB gamut is pulled towards its
// own luminance until its lowest channel is zero. pwmGain() divides the on-time inside the
// exposure by its average: duty 0.25, phase 0 and half a period exposed give 0.25 / 0.125 = 2.
// Pass 1 lights the surface with a beam that falls to half at uWashBeam.x or .y on its axes, then
// by distance squared, with 1e-6 turning square millimetres into square metres. The direct pass
// averages four subsamples to smooth core, chip and halo edges.
const char *const kLedFS = R"(#version 330 core
in vec2 vLocal;
in vec2 vWash;
in vec2 vScene;
flat in vec3 vDriveA;
flat in vec3 vDriveB;
flat in float vEnergy;
flat in float vCoreFrac;
uniform int uPass;
uniform int uLedType;
uniform float uViewportH;
uniform float uSurfaceDirt;
uniform float uHaloFalloff;
uniform sampler2D uBg;
uniform int uHasBg;
uniform vec2 uBgSize;
uniform float uDirectGain;
uniform float uDiffuserTransmittance;
uniform float uIntensity;
uniform vec3 uEmit[6];
uniform mat3 uXyzToRgb;
uniform float uCoreEdge;
uniform float uHaloMul;
uniform int uSubCount;
uniform float uSubContrast;
uniform float uSubWidth;
uniform vec4 uWashBeam;
uniform vec3 uWashGeom;
uniform vec3 uWashExtent;
uniform float uWashSmooth;
uniform float uWashGain;
uniform vec4 uPwm;
layout(location = 0) out vec4 oScene;
layout(location = 1) out vec4 oEmit;

float lum(vec3 c) { return dot(c, vec3(0.2126, 0.7152, 0.0722)); }
float maxc(vec3 c) { return max(c.r, max(c.g, c.b)); }
float onTime(float x, float d) { return floor(x) * d + min(fract(x), d); }

float pwmGain(float d, float phase) {
    if (uPwm.w < 0.5 || d <= 0.0 || d >= 0.9999) return 1.0;
    float n = max(uPwm.z, 1e-4);
    return clamp((onTime(phase + n, d) - onTime(phase, d)) / (n * d), 0.0, 4.0);
}

vec3 emissionRgb() {
    float drive[6] = float[6](vDriveA.x, vDriveA.y, vDriveA.z, vDriveB.x, vDriveB.y, vDriveB.z);
    float phase = uPwm.y + (uViewportH - gl_FragCoord.y) * uPwm.x;
    vec3 xyz = vec3(0.0);
    for (int i = 0; i < 6; ++i) {
        float d = drive[i];
        if (d > 0.0) xyz += uEmit[i] * d * pwmGain(min(d, 1.0), phase);
    }
    vec3 rgb = uXyzToRgb * xyz;
    float Y = xyz.y;
    float m = min(rgb.r, min(rgb.g, rgb.b));
    if (m < 0.0 && Y > 1e-7) rgb = Y + (rgb - Y) * Y / (Y - m);
    return max(rgb, vec3(0.0));
}

void washMain() {
    float along = vWash.x < 0.0 ? uWashExtent.x : uWashExtent.y;
    vec2 radius = vec2(abs(vWash.x) / max(along, 0.001), abs(vWash.y) / max(uWashExtent.z, 0.001));
    float feather = mix(0.12, 0.65, uWashSmooth);
    vec2 fade2 = vec2(1.0) - smoothstep(vec2(1.0 - feather), vec2(1.0), radius);
    float fade = fade2.x * fade2.y;
    if (fade <= 0.0) discard;
    vec3 light = emissionRgb();
    if (maxc(light) < 1e-7) discard;
    float s = uWashGeom.x;
    vec3 D = vec3(vWash.x, vWash.y, -s);
    float a = D.x * uWashGeom.z - D.z * uWashGeom.y;
    if (a <= 0.0) discard;
    float nPerp = D.x * uWashGeom.y + D.z * uWashGeom.z;
    float tx = atan(abs(D.y), a);
    float ty = atan(abs(nPerp), a);
    float I = exp(-0.6931472 * (pow(tx / uWashBeam.x, uWashBeam.z) + pow(ty / uWashBeam.y, uWashBeam.w)));
    float d = length(D);
    float E = I * (s / d) / (d * d * 1e-6);
    vec3 reflectance = vec3(0.45);
    if (uHasBg == 1) {
        vec2 uv = vScene / uBgSize;
        vec2 edge = min(uv, vec2(1.0) - uv) * uBgSize;
        float edgeDist = min(edge.x, edge.y);
        float coverage = smoothstep(0.0, mix(1.0, 12.0, uWashSmooth), edgeDist);
        vec4 texel = texture(uBg, uv);
        vec3 linear = pow(texel.rgb, vec3(2.2));
        float L = lum(linear);
        float V = lum(texel.rgb);
        vec3 chroma = L > 1e-5 ? linear / L : vec3(1.0);
        chroma = mix(vec3(1.0), chroma, smoothstep(0.0005, 0.01, L));
        float response = smoothstep(0.0, mix(0.025, 0.10, uWashSmooth), V);
        reflectance = clamp(chroma * min(V * 1.6, 0.85), 0.0, 1.0) * response * texel.a * coverage;
    }
    vec3 colour = light * reflectance * E * uWashGain * fade * (1.0 - uSurfaceDirt);
    oScene = vec4(colour, 0.0);
    oEmit = vec4(colour * 0.15, 0.0);
}

void ledProfile(vec2 L, float cf, float aaX, float aaR, float aaP,
                out float core, out float chipCore, out float halo) {
    float r = uLedType == 1 ? abs(L.y) : length(L);
    if (r > 1.0) { core = 0.0; chipCore = 0.0; halo = 0.0; return; }
    float edgeIn = max(0.0, min(cf * uCoreEdge, cf - aaR));
    core = 1.0 - smoothstep(edgeIn, cf, r);
    float chip = 1.0;
    if (uSubContrast > 0.001) {
        float n = max(float(uSubCount), 1.0);
        float bump;
        float mean;
        float detail;
        if (uLedType == 1) {
            float spacing = 2.0 / n;
            float dx = (fract((L.x + 1.0) / spacing) - 0.5) * spacing;
            float sg = max(uSubWidth * spacing, 0.6 * aaX);
            bump = exp(-0.5 * dx * dx / (sg * sg));
            mean = clamp(sg * 2.5066 / spacing, 0.02, 1.0);
            detail = smoothstep(3.0, 7.0, spacing / aaX);
        } else {
            vec2 p = L / cf;
            float sg = max(uSubWidth * 0.6, max(0.03, 0.6 * aaP));
            float gap;
            if (n < 1.5) {
                bump = exp(-0.5 * dot(p, p) / (sg * sg));
                gap = 1.0;
            } else {
                float seg = 6.28318531 / n;
                float ang = (fract(atan(p.y, p.x) / seg + 0.5) - 0.5) * seg;
                vec2 q = vec2(cos(ang), sin(ang)) * length(p) - vec2(0.5, 0.0);
                bump = exp(-0.5 * dot(q, q) / (sg * sg));
                gap = 3.14159265 / n;
            }
            mean = clamp(2.0 * n * sg * sg * (1.0 - exp(-0.5 / (sg * sg))), 0.02, 1.0);
            detail = smoothstep(3.0, 7.0, gap / aaP);
        }
        chip = mix(1.0, bump / mean, uSubContrast * detail);
    }
    chipCore = core * chip;
    float x = max(r, cf * 0.5) / cf;
    halo = 1.0 / (1.0 + pow(x, uHaloFalloff)) * (1.0 - smoothstep(0.70, 1.0, r));
}

void main() {
    vec2 ddx = dFdx(vLocal);
    vec2 ddy = dFdy(vLocal);
    if (uPass == 1) { washMain(); return; }
    float cf = clamp(vCoreFrac, 1e-4, 1.0);
    float aaX = max(length(vec2(ddx.x, ddy.x)), 1e-6);
    float aaY = max(length(vec2(ddx.y, ddy.y)), 1e-6);
    float aaR = uLedType == 1 ? aaY : sqrt(aaX * aaY);
    float aaP = sqrt(aaX * aaY) / cf;
    vec2 offsets[4] = vec2[4](vec2(-0.125, -0.375), vec2(0.375, -0.125), vec2(0.125, 0.375), vec2(-0.375, 0.125));
    float core = 0.0;
    float chipCore = 0.0;
    float halo = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 L = vLocal + ddx * offsets[i].x + ddy * offsets[i].y;
        float c;
        float cc;
        float h;
        ledProfile(L, cf, aaX, aaR, aaP, c, cc, h);
        core += c * 0.25;
        chipCore += cc * 0.25;
        halo += h * 0.25;
    }
    if (core + halo <= 0.0) discard;
    vec3 e = emissionRgb();
    if (maxc(e) < 1e-6) discard;
    float lumen = uIntensity * uDirectGain * vEnergy * (1.0 - uSurfaceDirt);
    float area = uLedType == 1 ? cf : cf * cf;
    halo *= area * 10.0 * uHaloMul;
    vec3 emitted = (e * chipCore * 2.0 + e * halo * uDiffuserTransmittance) * lumen;
    float Le = lum(emitted);
    float opacity = core * Le / (Le + 1.0);
    oScene = vec4(emitted, opacity);
    oEmit = vec4(emitted, opacity);
}
)";

// Keeps light above uThreshold with a quadratic knee instead of a hard cut, which would make bloom
// pop on and off. With threshold 1 and knee 0.5, luminance 1.0 gives 0.5 * 0.5 / 2 = 0.125, and
// from 1.5 upwards the knee meets the straight line l - uThreshold. The last step compresses
// luminance so that it approaches uSoftClamp without reaching it; uSoftClamp must be above zero,
// or a black pixel divides zero by zero.
const char *const kBrightFS = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform float uThreshold;
uniform float uKnee;
uniform float uSoftClamp;
out vec4 oColor;
float lum(vec3 c) { return dot(c, vec3(0.2126, 0.7152, 0.0722)); }
void main() {
    vec3 c = texture(uTex, vUv).rgb;
    float l = lum(c);
    float knee = max(uKnee, 1e-4);
    float soft = clamp(l - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee);
    float w = max(soft, l - uThreshold) / max(l, 1e-4);
    vec3 e = c * w;
    e = e * uSoftClamp / (uSoftClamp + lum(e));
    oColor = vec4(e, 1.0);
}
)";

// Halves well because each output mixes the centre (weight 4) with four diagonal taps (weight 1).
// The weights sum to 8, the divisor, so a flat area keeps its brightness.
const char *const kDownFS = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uTexel;
out vec4 oColor;
void main() {
    vec3 c = 4.0 * texture(uTex, vUv).rgb;
    c += texture(uTex, vUv + vec2(-uTexel.x, -uTexel.y)).rgb;
    c += texture(uTex, vUv + vec2(uTexel.x, -uTexel.y)).rgb;
    c += texture(uTex, vUv + vec2(-uTexel.x, uTexel.y)).rgb;
    c += texture(uTex, vUv + vec2(uTexel.x, uTexel.y)).rgb;
    oColor = vec4(c / 8.0, 1.0);
}
)";

// Blurs with a 3 x 3 tent: centre 4, edges 2, corners 1. These sum to 16, the divisor, so uWeight
// alone sets how strongly the level contributes.
const char *const kUpFS = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uTexel;
uniform float uWeight;
out vec4 oColor;
void main() {
    vec3 c = vec3(0.0);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            float w = (x == 0 && y == 0) ? 4.0 : ((x == 0 || y == 0) ? 2.0 : 1.0);
            c += w * texture(uTex, vUv + vec2(float(x), float(y)) * uTexel).rgb;
        }
    }
    oColor = vec4(c / 16.0 * uWeight, 1.0);
}
)";

// Averages eight taps each way along uDir, the weight falling by uAtten per step: with 0.9 the
// last tap weighs 0.9^7, about 0.48. The centre is sampled twice, at i = 0 in both directions, and
// total counts it twice as well, so a flat area stays unchanged. uAtten has to be above zero,
// since GLSL leaves pow(0, 0) undefined.
const char *const kStreakFS = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uDir;
uniform float uAtten;
out vec4 oColor;
void main() {
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int i = 0; i < 8; ++i) {
        float w = pow(uAtten, float(i));
        sum += w * (texture(uTex, vUv + float(i) * uDir).rgb + texture(uTex, vUv - float(i) * uDir).rgb);
        total += 2.0 * w;
    }
    oColor = vec4(sum / total, 1.0);
}
)";

// Only scales the texture; adding it to what the target already holds is left to the blend state
// of the draw call.
const char *const kAddFS = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform float uWeight;
out vec4 oColor;
void main() { oColor = vec4(texture(uTex, vUv).rgb * uWeight, 1.0); }
)";

// Takes the brighter of the current image and the decayed history, per channel. Using the maximum
// instead of a sum keeps a steady light from building up: 0.8 stays 0.8, and once it goes dark a
// decay of 0.9 leaves 0.72, then 0.648 when the output is fed back as uHist.
const char *const kHistoryFS = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uCur;
uniform sampler2D uHist;
uniform float uDecay;
out vec4 oColor;
void main() {
    vec4 cur = texture(uCur, vUv);
    vec3 hist = texture(uHist, vUv).rgb * uDecay;
    oColor = vec4(max(cur.rgb, hist), 1.0);
}
)";

const char *const kCompositeFS = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform sampler2D uStreak;
uniform float uAberration;
uniform float uNoise;
uniform float uGamma;
uniform float uVignette;
uniform float uDistortion;
uniform float uExposure;
uniform float uBloomStrength;
uniform float uGlareStrength;
uniform float uBleach;
uniform float uTime;
uniform vec2 uResolution;
out vec4 oColor;
float lum(vec3 c) { return dot(c, vec3(0.2126, 0.7152, 0.0722)); }
vec3 fetch(vec2 uv) {
    return texture(uScene, uv).rgb + texture(uBloom, uv).rgb * uBloomStrength
         + texture(uStreak, uv).rgb * uGlareStrength;
}
float rnd(vec2 s) { return fract(sin(dot(s, vec2(12.9898, 78.233))) * 43758.5453123); }
void main() {
    vec2 uv = vUv;
    if (uDistortion > 0.0) {
        vec2 c = uv - 0.5;
        uv = 0.5 + c * (1.0 + dot(c, c) * uDistortion * 0.5);
        if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) { oColor = vec4(0.0, 0.0, 0.0, 1.0); return; }
    }
    vec2 off = (uv - 0.5) * length(uv - 0.5) * uAberration * 0.02;
    vec3 colour = vec3(fetch(uv - off).r, fetch(uv).g, fetch(uv + off).b);
    colour *= uExposure;
    float l = lum(colour);
    if (uBleach > 0.0) colour = mix(colour, vec3(l), clamp((l - 1.0) * 0.3, 0.0, 1.0) * uBleach);
    if (uVignette > 0.0) colour *= 1.0 - smoothstep(0.4, 1.4 - uVignette * 0.6, length(vUv - 0.5));
    if (uNoise > 0.0) {
        vec2 seed = vUv + vec2(fract(uTime * 7.13), fract(uTime * 3.71));
        float g = (rnd(seed) - 0.5) * uNoise;
        float shadow = 0.25 + 0.75 * (1.0 - clamp(l, 0.0, 1.0));
        colour = max(colour + g * shadow * 0.35, vec3(0.0));
    }
    vec3 x = colour;
    colour = clamp(x * (2.51 * x + 0.03) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
    oColor = vec4(pow(max(colour, vec3(0.0)), vec3(1.0 / max(uGamma, 0.1))), 1.0);
}
)";

} // namespace SimShaders
