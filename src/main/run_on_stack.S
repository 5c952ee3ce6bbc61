# plexa_run_on_stack(top, fn, arg): calls fn(arg) with the stack pointer at
# top, the cold end of a stack the caller made, and returns on the caller's
# own stack when fn returns. The frame pointer keeps the caller's stack
# pointer and describes the frame to the unwinder, so that debuggers and
# exceptions find the caller's frames beyond the switch.
	.section .note.GNU-stack,"",@progbits
	.text
	.globl plexa_run_on_stack
	.hidden plexa_run_on_stack
	.type plexa_run_on_stack, @function
plexa_run_on_stack:
	.cfi_startproc
	pushq %rbp
	.cfi_def_cfa_offset 16
	.cfi_offset %rbp, -16
	movq %rsp, %rbp
	.cfi_def_cfa_register %rbp
	movq %rdi, %rsp
	andq $-16, %rsp
	movq %rdx, %rdi
	callq *%rsi
	movq %rbp, %rsp
	popq %rbp
	.cfi_def_cfa %rsp, 8
	ret
	.cfi_endproc
	.size plexa_run_on_stack, .-plexa_run_on_stack
