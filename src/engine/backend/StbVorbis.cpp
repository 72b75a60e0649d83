// stb_vorbis, the Ogg Vorbis decoder, compiled into this file only (ClipDecoder uses it).
#include <stb/stb_vorbis.h>
