// Grey scale for the sprite vertex stage (position, texture coordinate, colour).
#ifdef GL_ES
precision mediump float;
#endif
#pragma peaks_effect(grey)

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;

void main() {
    vec4 c = texture2D(CC_Texture0, v_texCoord) * v_fragmentColor;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, c.a);
}
