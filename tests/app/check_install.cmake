# Installs the build into PREFIX and checks that every piece sits where the
# desktop looks for it, and that the installed program finds its help pages.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f
    bin/velmora-hdr
    bin/velmora-hdr-bin
    share/velmora-hdr/help/help.html
    share/velmora-hdr/help/faq.html
    share/velmora-hdr/help/support.html
    share/applications/com.velmora.VelmoraHDR.desktop
    share/metainfo/com.velmora.VelmoraHDR.metainfo.xml
    share/icons/hicolor/16x16/apps/velmora-hdr.png
    share/icons/hicolor/48x48/apps/velmora-hdr.png
    share/icons/hicolor/256x256/apps/velmora-hdr.png
    share/icons/hicolor/512x512/apps/velmora-hdr.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# The codecs modules the program loads on first use, beside its libraries.
foreach(module velmora_cvcodecs.so velmora_hdrcodecs.so)
  file(GLOB_RECURSE found ${PREFIX}/lib*/velmora-hdr/${module})
  if(NOT found)
    message(FATAL_ERROR "not installed: lib/.../velmora-hdr/${module}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/com.velmora.VelmoraHDR.desktop entry)
if(NOT entry MATCHES "\nExec=velmora-hdr %F\n")
  message(FATAL_ERROR "the launcher does not pass the files on")
endif()
# The installed program runs without a display and finds its help pages
# in the installed data folder, not in the build tree.
execute_process(COMMAND ${PREFIX}/bin/velmora-hdr --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Velmora HDR")
  message(FATAL_ERROR "installed velmora-hdr --version failed (${rc}): ${out}")
endif()
execute_process(COMMAND ${PREFIX}/bin/velmora-hdr --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
string(FIND "${out}" "Help pages: ${PREFIX}/share/velmora-hdr/help\n" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "installed velmora-hdr does not find its help pages: ${out}")
endif()
file(REMOVE_RECURSE ${PREFIX})
