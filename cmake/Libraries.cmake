find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer SDL2_ttf libpng)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET libnotify)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET sigc++-3.0 pugixml libunibreak)
