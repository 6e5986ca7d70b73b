#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, freetype,
# Box2D, nlohmann-json) from Debian's own source packages with Debian's emscripten, static, into
# one prefix. The sources come through a private deb-src list, so the machine's apt setup is left
# alone. scripts/web.sh calls this only when its cached prefix is missing.
#   scripts/web/prefix.sh PREFIX                 build into PREFIX (made anew)
#   scripts/web/prefix.sh PREFIX --record-checks also rewrite sdl2-checks.cmake from a full configure
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1
record=${2:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/tinyday-web-prefix.XXXXXX")
trap 'rm -rf "$work"' EXIT
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=$(nproc)

# --- sources: Debian's, through a deb-src list of our own ---------------------------------------
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
mirror=$(grep -rhoE 'https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
           /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1 | tr -d ' ' || true)
mirror=${mirror:-http://deb.debian.org/debian}
mirror=${mirror%/}
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$work/src"
cat >"$apt_dir/sources.list.d/tinyday-src.sources" <<EOF
Types: deb-src
URIs: $mirror
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: ${mirror}-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt_opts=(-o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o Dir::Etc::SourceList=/dev/null
          -o "Dir::State::Lists=$apt_dir/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
          -o APT::Sandbox::User=root)
echo "web: fetching Debian's library sources"
# A security mirror that does not answer must not stop the build: the main suite has them all.
apt-get "${apt_opts[@]}" -qq update || echo "web: some source lists did not update; going on"
(cd "$work/src" && apt-get "${apt_opts[@]}" -qq source --download-only \
   libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype box2d nlohmann-json3 >/dev/null)
unpack() {  # package-name folder
  local dsc
  dsc=$(ls "$work/src/$1"_*.dsc | sort -V | tail -n1)
  # apt checked the files against the signed source index; dpkg-source's own signature check
  # would only complain that the uploaders' keys are not installed.
  dpkg-source -x "$dsc" "$work/src/$2" >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log"; exit 1; }
}
unpack libsdl2 sdl2; unpack libsdl2-image image; unpack libsdl2-mixer mixer; unpack libsdl2-ttf ttf
unpack freetype freetype; unpack box2d box2d; unpack nlohmann-json3 json

# --- building -----------------------------------------------------------------------------------
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix"
        "-DCMAKE_FIND_ROOT_PATH=$prefix" -DBUILD_SHARED_LIBS=OFF "-DCMAKE_CXX_FLAGS=-fwasm-exceptions")
build() {  # folder cmake-options...
  local name=$1; shift
  echo "web: building $name"
  emcmake cmake -S "$work/src/$name" -B "$work/build/$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log"; exit 1; }
  cmake --build "$work/build/$name" -j"$jobs" >>"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log"; exit 1; }
  cmake --install "$work/build/$name" >/dev/null
}

# SDL's configure runs some 300 checks, one compiler start each; recorded results skip them.
sdl_version=$(sed -nE 's/^set\(SDL_(MAJOR|MINOR|MICRO)_VERSION ([0-9]+)\)/\2/p' "$work/src/sdl2/CMakeLists.txt" | paste -sd.)
seed=()
if [ -z "$record" ] && [ "$sdl_version" = 2.26.5 ] && emcc --version | head -n1 | grep -q ' 3\.1\.6 '; then
  seed=(-C "$here/sdl2-checks.cmake")
fi
build sdl2 "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
  -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_DISKAUDIO=OFF -DSDL_CCACHE=OFF
if [ -n "$record" ]; then
  { echo "# Results of SDL $sdl_version's configure checks under Debian's emscripten, recorded from a full"
    echo "# configure (scripts/web/prefix.sh PREFIX --record-checks). Seeding them skips about 300 compiler"
    echo "# runs, minutes of a cold build; prefix.sh uses them only with that emscripten and that SDL."
    grep -E "^(HAVE_[A-Za-z0-9_]+|LIBC_IS_GLIBC|STDC_HEADERS):INTERNAL=" "$work/build/sdl2/CMakeCache.txt" |
      sed -E 's/^([A-Za-z0-9_]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'; } >"$here/sdl2-checks.cmake"
fi
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
build ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
# PNG and JPEG through the stb decoders inside SDL2_image; SVG through its nanosvg.
build image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# OGG Vorbis through stb_vorbis, and WAV; nothing else is played.
build mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build json -DJSON_BuildTests=OFF -DJSON_Install=ON

# --- the installed CMake files, made usable for a static-only build -------------------------------
cm=$prefix/lib/cmake
# SDL2_image asks for libpng even when its stb decoder reads PNG.
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/if(FALSE)  # PNG through stb/' \
  "$cm/SDL2_image/SDL2_imageConfig.cmake"
# Static-only builds export only the *-static targets; the game links the plain names.
for lib in SDL2_image SDL2_mixer SDL2_ttf; do
  cat >>"$cm/$lib/${lib}Config.cmake" <<EOF

if(TARGET $lib::$lib-static AND NOT TARGET $lib::$lib)
  add_library($lib::$lib ALIAS $lib::$lib-static)
endif()
EOF
done
echo "web: libraries built into $prefix"
