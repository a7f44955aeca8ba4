# The hardening Debian builds every C and C++ program with (dpkg-buildflags
# with hardening=+all): fortified libc calls, stack protector, stack clash
# protection, control-flow protection where the target has it, a
# position-independent executable, and full RELRO (relocations read-only,
# every symbol bound at start-up).  The flags go to the compiler and, for the
# link-time optimization of the release build, to the link step as well, where
# GCC compiles the code once more.  TARVIK_HARDEN is on by default for Release
# builds without sanitizers; the sanitizer and fuzz builds stay as they are.

include(CheckCXXCompilerFlag)

if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT TARVIK_SANITIZE AND NOT TARVIK_FUZZ)
  set(tarvik_harden_default ON)
else()
  set(tarvik_harden_default OFF)
endif()
option(TARVIK_HARDEN "Build with the hardening flags of Debian" ${tarvik_harden_default})

if(TARVIK_HARDEN)
  set(hardenflags -fstack-protector-strong -Wformat -Werror=format-security -fPIE)
  # Not every target has these (-fcf-protection is x86 only).
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "TARVIK_HAS${flag}" var)
    check_cxx_compiler_flag(${flag} ${var})
    if(${var})
      list(APPEND hardenflags ${flag})
    endif()
  endforeach()
  add_compile_options(${hardenflags})
  add_link_options(${hardenflags} -pie LINKER:-z,relro LINKER:-z,now)
  # The fortified calls need an optimizing build; glibc warns without one.
  # Some compilers define it already, hence the -U.
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")

  # The program's ELF headers show what the linker made of it.
  enable_testing()
  add_test(NAME hardening_readelf
    COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:tarvik> -P ${PROJECT_SOURCE_DIR}/tests/checkhardening.cmake)
endif()
