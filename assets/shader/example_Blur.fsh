#ifdef GL_ES
precision mediump float;
#endif

// Box blur of the bound texture for the dialogs' backdrop: sampleNum x sampleNum taps (at most
// 9 x 9) spread over blurRadius texels around each fragment of a texture of resolution texels.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

const float kMaxSamples = 9.0;

vec4 blur(vec2 centre) {
    if (blurRadius <= 0.0 || sampleNum <= 1.0) return texture2D(u_texture, centre);
    vec2 spacing = vec2(blurRadius / sampleNum) / resolution;
    float half_span = (sampleNum - 1.0) * 0.5;
    vec4 sum = vec4(0.0);
    float taps = 0.0;
    for (float i = 0.0; i < kMaxSamples; i += 1.0) {
        if (i >= sampleNum) break;
        for (float j = 0.0; j < kMaxSamples; j += 1.0) {
            if (j >= sampleNum) break;
            sum += texture2D(u_texture, centre + (vec2(i, j) - half_span) * spacing);
            taps += 1.0;
        }
    }
    return sum / taps;
}

void main() {
    gl_FragColor = blur(v_texCoord) * v_fragmentColor;
}
