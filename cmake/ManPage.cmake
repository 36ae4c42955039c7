# Writes one program's manual page from the program's own --help, so that the
# page cannot drift from it: help2man formats the top-level help, INCLUDE adds
# the sections no help can give (exit status, files, examples), and with
# SUBCOMMANDS every subcommand's help becomes a COMMANDS section.
#
#   cmake -DHELP2MAN=... -DPROGRAM=path -DNAME=parlix-cli -DSUMMARY="..."
#         -DVERSION=0.1.0 -DINCLUDE=file.h2m [-DSUBCOMMANDS=ON] -DOUT=dir/NAME.1.gz
#         -P ManPage.cmake
cmake_minimum_required(VERSION 3.25)

# Text for roff: backslashes kept, no line taken for a request.
function(roff_text text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(help_of words out)
    separate_arguments(args UNIX_COMMAND "${words}")
    execute_process(COMMAND ${PROGRAM} ${args} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${NAME} ${words} --help failed (${rc})")
    endif()
    set(${out} "${help}" PARENT_SCOPE)
endfunction()

# The names listed under "Subcommands:" in one help text.
function(subcommands_of help out)
    set(names)
    set(inside OFF)
    string(REPLACE "\n" ";" lines "${help}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^Subcommands:")
            set(inside ON)
        elseif(inside AND line MATCHES "^  ([a-z][a-z-]*)( |$)")
            list(APPEND names "${CMAKE_MATCH_1}")
        elseif(inside AND NOT line MATCHES "^ ")
            set(inside OFF)
        endif()
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# One subcommand's help as roff: its summary, usage, then its positionals and
# options as tagged paragraphs (the help option, the same everywhere, left out).
function(command_section words help out)
    string(REPLACE "\n" ";" lines "${help}")
    list(GET lines 0 summary)
    roff_text("${summary}" summary)
    set(text ".SS \"${words}\"\n${summary}\n")
    set(skip OFF)
    foreach(line IN LISTS lines)
        if(line MATCHES "^Usage: (.*)")
            roff_text("${CMAKE_MATCH_1}" usage)
            string(APPEND text ".br\n\\fBUsage:\\fR ${usage}\n")
        elseif(line MATCHES "^  (-h,--help)")
            set(skip ON)
        elseif(line MATCHES "^  [^ ]")
            # An item, with its description after a wide gap or on the lines below.
            set(skip OFF)
            set(description "")
            if(line MATCHES "^  ([^ ].*[^ ])   +([^ ].*)$")
                set(line "${CMAKE_MATCH_1}")
                set(description "${CMAKE_MATCH_2}")
            endif()
            string(STRIP "${line}" item)
            roff_text("${item}" item)
            roff_text("${description}" description)
            string(APPEND text ".TP\n\\fB${item}\\fR\n${description}\n")
        elseif(line MATCHES "^      +([^ ].*)$" AND NOT skip)
            roff_text("${CMAKE_MATCH_1}" more)
            string(APPEND text "${more}\n")
        endif()
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(includes --include=${INCLUDE})
if(SUBCOMMANDS)
    set(section "[COMMANDS]\n")
    help_of("" top)
    subcommands_of("${top}" commands)
    foreach(command IN LISTS commands)
        help_of("${command}" help)
        command_section("${NAME} ${command}" "${help}" text)
        string(APPEND section "${text}")
        subcommands_of("${help}" nested)
        foreach(sub IN LISTS nested)
            help_of("${command} ${sub}" subhelp)
            command_section("${NAME} ${command} ${sub}" "${subhelp}" text)
            string(APPEND section "${text}")
        endforeach()
    endforeach()
    get_filename_component(dir ${OUT} DIRECTORY)
    file(WRITE ${dir}/${NAME}-commands.h2m "${section}")
    list(APPEND includes --include=${dir}/${NAME}-commands.h2m)
endif()

string(REGEX REPLACE "\\.gz$" "" page ${OUT})
execute_process(COMMAND ${HELP2MAN} --no-info --no-discard-stderr --version-string=${VERSION}
                        --name=${SUMMARY} --section=1 ${includes} --output=${page} ${PROGRAM}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "help2man failed for ${NAME}")
endif()
# The program's path in the build tree is no name a user types.
file(READ ${page} roff)
get_filename_component(dir ${PROGRAM} DIRECTORY)
string(REPLACE "${dir}/" "" roff "${roff}")
string(REPLACE "\\&./${NAME}" "${NAME}" roff "${roff}")
file(WRITE ${page} "${roff}")
# Compressed as Debian wants it, without a time stamp so that builds repeat.
execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip failed for ${page}")
endif()
