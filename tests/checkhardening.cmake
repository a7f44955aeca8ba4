# cmake -DBINARY=path -P checkhardening.cmake
#
# Fails unless the ELF headers of BINARY show a hardened executable: position
# independent (type DYN with the PIE flag), a GNU_RELRO segment with every
# symbol bound at start-up (BIND_NOW, so that the whole of RELRO can be made
# read-only), and a stack that is not executable (a GNU_STACK segment without
# E).  Reads the headers with readelf.

if(NOT BINARY)
  message(FATAL_ERROR "usage: cmake -DBINARY=path -P checkhardening.cmake")
endif()
find_program(READELF NAMES readelf REQUIRED)

execute_process(COMMAND ${READELF} -W --file-header --program-headers --dynamic ${BINARY}
  OUTPUT_VARIABLE headers ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${BINARY}: ${errors}")
endif()

set(faults "")
if(NOT headers MATCHES "Type:[ \t]+DYN")
  list(APPEND faults "not position independent (ELF type is not DYN)")
endif()
if(NOT headers MATCHES "\\(FLAGS_1\\)[^\n]*PIE")
  list(APPEND faults "no PIE flag in FLAGS_1 (a shared object, not an executable)")
endif()
if(NOT headers MATCHES "\n[ \t]*GNU_RELRO[ \t]")
  list(APPEND faults "no GNU_RELRO segment")
endif()
if(NOT headers MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW" AND NOT headers MATCHES "\\(FLAGS_1\\)[^\n]*NOW")
  list(APPEND faults "no BIND_NOW (RELRO only partial)")
endif()
# The flags of GNU_STACK are the column before its alignment:
# "GNU_STACK 0x0 0x0 0x0 0x0 0x0 RW 0x10".
if(NOT headers MATCHES "\n[ \t]*GNU_STACK[ \t]+(0x[0-9a-f]+[ \t]+)+([RWE ]+)[ \t]+0x")
  list(APPEND faults "no GNU_STACK segment (the stack may be executable)")
else()
  string(STRIP "${CMAKE_MATCH_2}" stackflags)
  if(stackflags MATCHES "E")
    list(APPEND faults "executable stack (GNU_STACK flags ${stackflags})")
  endif()
endif()

# message(FATAL_ERROR) wraps its text near 77 columns, the binary's path
# with it, so each fault goes on a line of its own, unwrapped, where a test
# can match it in a build folder of any name.
if(faults)
  foreach(fault IN LISTS faults)
    message(NOTICE "not hardened: ${fault}")
  endforeach()
  message(FATAL_ERROR "${BINARY} is not hardened")
endif()
message(STATUS "${BINARY}: PIE, GNU_RELRO with BIND_NOW, stack not executable")
