# System libraries, as imported targets. Only the modules that wrap a library link it.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

if(BOWLING_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(BOWLING_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(BROTLI REQUIRED IMPORTED_TARGET libbrotlienc libbrotlidec)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(OpenGL REQUIRED)

# stb ships headers under /usr/include/stb; we compile the implementations ourselves.
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
