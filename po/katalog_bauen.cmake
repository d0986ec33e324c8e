# Checks a catalogue and compiles it: every text of the sources (POT) translated in PO, no fuzzy
# or untranslated entry, formats consistent (msgfmt --check); writes MO. Any fault ends the build
# with the texts concerned.
# cmake -DMSGFMT=… -DMSGCMP=… -DPO=en.po -DPOT=holdeq.pot -DMO=…/holdeq.mo -P katalog_bauen.cmake
get_filename_component(name ${PO} NAME)
execute_process(COMMAND ${MSGCMP} ${PO} ${POT} RESULT_VARIABLE status ERROR_VARIABLE meldung)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${name} lacks texts of the sources (update it: cmake --build <build> --target holdeq_po, "
                      "then translate):\n${meldung}")
endif()
get_filename_component(ordner ${MO} DIRECTORY)
file(MAKE_DIRECTORY ${ordner})
execute_process(COMMAND ${MSGFMT} --check --statistics -o ${MO}.neu ${PO}
                RESULT_VARIABLE status ERROR_VARIABLE statistik OUTPUT_VARIABLE statistik)
if(NOT status EQUAL 0 OR statistik MATCHES "fuzzy|untranslated")
  file(REMOVE ${MO}.neu)
  message(FATAL_ERROR "${name}: ${statistik}")
endif()
file(RENAME ${MO}.neu ${MO})
