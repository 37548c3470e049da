#ifdef GL_ES
precision mediump float;
#endif

// Greys out a picture (a locked button, a spent item): the luminance of the texel, with its
// own alpha, tinted by the vertex colour.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = v_fragmentColor * vec4(grey, grey, grey, texel.a);
}
