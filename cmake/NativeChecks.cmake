# The native build exists for fast unit tests of core/ under AddressSanitizer and
# UndefinedBehaviorSanitizer.
option(VUDO_SANITIZE "Build the native tests with ASan and UBSan" ON)
if(VUDO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
find_package(GTest REQUIRED)
include(GoogleTest)
