# Lays out a program folder twice with changes made in between, as a person's rebuild would meet them:
# a changed data file stays, a changed or missing read-only file is refreshed (in a sub-folder too, as the
# icon pictures are), a data file present under another case gets no second copy, and a missing data file
# comes back.
#   cmake -DLAYOUT=<LayOutProgramFolder.cmake> -DSOURCE=<resources> -DWORK=<scratch> -P LayoutKeepsDataTest.cmake
set(dest "${WORK}/program")
file(REMOVE_RECURSE "${WORK}")

function(lay_out)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${SOURCE} -DDEST=${dest}
                            "-DDATA_FILES=UserPreferences.txt|Data Dir/Kept.dat" -P "${LAYOUT}"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the layout step failed: ${rc}")
    endif()
endfunction()

function(expect_same a b what)
    file(READ "${a}" ca HEX)
    file(READ "${b}" cb HEX)
    if(NOT ca STREQUAL cb)
        message(FATAL_ERROR "${what}: ${a} differs from ${b}")
    endif()
endfunction()

function(expect_text file text what)
    file(READ "${file}" content)
    if(NOT content STREQUAL text)
        message(FATAL_ERROR "${what}: ${file} holds '${content}'")
    endif()
endfunction()

# A resources folder of the test's own: a data file in a sub-folder as well as the shipped ones.
set(src "${WORK}/resources")
file(COPY "${SOURCE}/" DESTINATION "${src}")
file(WRITE "${src}/Data Dir/Kept.dat" "shipped")
set(SOURCE "${src}")

lay_out()
expect_same("${src}/UserPreferences.txt" "${dest}/UserPreferences.txt" "first layout")
expect_same("${src}/Help_Topics.txt" "${dest}/Help_Topics.txt" "first layout")
expect_same("${src}/Images/0.ico" "${dest}/Images/0.ico" "first layout")

file(WRITE "${dest}/UserPreferences.txt" "changed by the person")
file(WRITE "${dest}/Help_Topics.txt" "stale")
file(WRITE "${dest}/Images/0.ico" "stale")
file(REMOVE "${dest}/Images/1.ico")
file(WRITE "${dest}/data dir/KEPT.DAT" "changed too")
file(REMOVE "${dest}/Data Dir/Kept.dat")
lay_out()
expect_text("${dest}/UserPreferences.txt" "changed by the person" "a rebuild keeps the preferences")
expect_same("${src}/Help_Topics.txt" "${dest}/Help_Topics.txt" "a rebuild refreshes the help")
expect_same("${src}/Images/0.ico" "${dest}/Images/0.ico" "a rebuild refreshes a picture")
expect_same("${src}/Images/1.ico" "${dest}/Images/1.ico" "a rebuild lays out a missing picture")
expect_text("${dest}/data dir/KEPT.DAT" "changed too" "a data file of another case is the same file")
if(EXISTS "${dest}/Data Dir/Kept.dat")
    message(FATAL_ERROR "a second copy of a data file was laid out beside one of another case")
endif()

file(REMOVE "${dest}/UserPreferences.txt")
lay_out()
expect_same("${src}/UserPreferences.txt" "${dest}/UserPreferences.txt" "a missing data file comes back")
file(REMOVE_RECURSE "${WORK}")
