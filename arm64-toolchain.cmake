# Debian's cross compiler for arm64, for building the core (every library without Qt) as proof that it holds
# nothing of the x86 CPU: `make test` builds the target orvalo_core_libraries with it. Only compiled, never
# linked, so alsa-lib's headers (the same on every architecture) stand in for the arm64 package.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# alsa-lib's headers alone, without the rest of the build machine's /usr/include.
set(ORVALO_ARM64_ALSA ${CMAKE_BINARY_DIR}/arm64-alsa)
file(MAKE_DIRECTORY ${ORVALO_ARM64_ALSA})
if(NOT IS_SYMLINK ${ORVALO_ARM64_ALSA}/alsa)
  file(CREATE_LINK /usr/include/alsa ${ORVALO_ARM64_ALSA}/alsa SYMBOLIC)
endif()
set(ALSA_INCLUDE_DIR ${ORVALO_ARM64_ALSA} CACHE PATH "alsa-lib's headers")
set(ALSA_LIBRARY asound CACHE STRING "alsa-lib, never linked here")
