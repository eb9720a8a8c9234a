# The udev rule file holds exactly this one rule (cmake -P -DRULES=<file>).
cmake_minimum_required(VERSION 3.25)
set(expected [=[SUBSYSTEM=="usbmisc", KERNEL=="iowarrior[0-9]*", ATTRS{idVendor}=="07c0", ATTRS{idProduct}=="1503", MODE="0660", GROUP="plugdev", TAG+="uaccess"
]=])
file(READ "${RULES}" actual)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "${RULES} holds:\n${actual}\nexpected:\n${expected}")
endif()
get_filename_component(name "${RULES}" NAME)
# uaccess is applied by 73-seat-late.rules: an earlier rule must set the tag.
if(NOT name MATCHES "^([0-6][0-9]|7[0-2])-")
  message(FATAL_ERROR "${name} sorts after 73-seat-late.rules, so TAG+=\"uaccess\" would not apply")
endif()
message(STATUS "${name} holds exactly the rule")
