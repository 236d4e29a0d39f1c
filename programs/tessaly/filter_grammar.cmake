# Writes tessaly's grammar from the front end's: the same rules and actions
# less the group declaration of a configuration's declarative part, with the
# actions that keep the dependency records (use clauses, block specifications
# of configurations, entity aspects, unit openings) called through tessaly's
# own wrappers. Every edit must match exactly once, or the build stops.
#   cmake -DIN=parseVHDL.y -DOUT=parseTessaly.y -P filter_grammar.cmake
file(READ "${IN}" grammar)

function(replace_once text from to)
  string(FIND "${${text}}" "${from}" first)
  string(FIND "${${text}}" "${from}" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "tessaly grammar: `${from}' must occur exactly once in ${IN}")
  endif()
  string(REPLACE "${from}" "${to}" result "${${text}}")
  set(${text} "${result}" PARENT_SCOPE)
endfunction()

# Every call of an action, and no rule name: a call is the name and "(".
function(replace_calls text name)
  string(FIND "${${text}}" "${name}(" first)
  if(first EQUAL -1)
    message(FATAL_ERROR "tessaly grammar: no call of ${name} in ${IN}")
  endif()
  string(REGEX REPLACE "([^A-Za-z0-9_])${name}\\(" "\\1tessaly_${name}(" result "${${text}}")
  set(${text} "${result}" PARENT_SCOPE)
endfunction()

replace_once(grammar
  "    | USE use_clause SEMICOLON\n    | group_declaration\n    ;\n\n/* A block, component or configuration"
  "    | USE use_clause SEMICOLON\n    ;\n\n/* A block, component or configuration")
replace_once(grammar "#include \"action.h\"\n" "#include \"action.h\"\n#include \"grammar_actions.h\"\n")
foreach(action use_clause_name block_specification entity_aspect entity_declaration
        package_declaration architecture_body)
  replace_calls(grammar ${action})
endforeach()

file(WRITE "${OUT}.tmp" "${grammar}")
file(RENAME "${OUT}.tmp" "${OUT}")
