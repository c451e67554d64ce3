/* Multiplies width by height; a product too large for unsigned wraps around. */
unsigned face_area(unsigned w, unsigned h) { return w * h; }
