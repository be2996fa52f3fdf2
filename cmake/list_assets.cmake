# Run after the bake, as `cmake -DFOLDER=... -P`. The game checks this list before it starts.
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
list(FILTER files EXCLUDE REGEX "^(\\.|contents\\.txt)")
list(JOIN files "\n" lines)
file(CONFIGURE OUTPUT ${FOLDER}/contents.txt CONTENT "${lines}\n" @ONLY)
