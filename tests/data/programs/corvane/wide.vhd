-- Long port lists and aggregates wrap at 80 columns at the line printer's
-- blanks; continuation lines keep their indentation.
entity wide_port_list_entity is
  port (first_input_signal, second_input_signal, third_input_signal : in bit;
        fourth_input_signal, fifth_input_signal : in bit;
        collected_output_vector : out bit_vector(5 downto 0));
end wide_port_list_entity;

architecture structure of wide_port_list_entity is
begin
  collected_output_vector <= (first_input_signal, second_input_signal, third_input_signal,
                              fourth_input_signal, fifth_input_signal, '0');
end structure;
