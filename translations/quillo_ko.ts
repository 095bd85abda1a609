<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>충전이 완료되지 않았습니다. 결제를 마쳤는지 확인해 주세요(또는 고객센터에 문의하세요).</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>충전 결과를 기다리는 중…</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>충전되었습니다!</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>충전이 완료되지 않았습니다. 결제를 마쳤는지 확인해 주세요(또는 고객센터에 문의하세요).</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>크레딧 충전</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>잔액 %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>금액 선택</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>지금은 충전할 수 있는 금액이 없습니다.</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>결제 수단</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>먼저 금액을 선택하세요.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>지금은 이용할 수 있는 결제 수단이 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>장바구니</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>선택한 항목을 장바구니에서 삭제</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>설치 가능</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>이 기기의 다른 게임</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>선택한 항목 설치</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>선택한 항목 제거</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>다른 게임의 파일 삭제</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>스토어에 연결할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>아직 게임이 없습니다.</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>장바구니가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>구매</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>크레딧 충전</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>장바구니에서 삭제했습니다.</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>구매가 완료되지 않았습니다.</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>사용량: %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>%1개 선택됨</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>비밀번호 숨기기</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>비밀번호 표시</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>정식 버전 플레이 가능</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>구매</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>잔액 %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>스토어 첫 화면을 불러오고 있습니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>이용약관</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>소식</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>검색어</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>스토어에 연결할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>검색어와 일치하는 소식이 없습니다.</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>스토어 소식을 검색하세요.</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>News</source>
        <translation>소식</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>장바구니</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최소 금액</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>잔액</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>후원 금액</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>후원 후 잔액</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>결제</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>크레딧 충전</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>독자</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>사용자 ID 복사</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>잔액 %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>크레딧 충전</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>닉네임</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>충전 내역</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID를 클립보드에 복사했습니다.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>계정의 이메일 주소를 입력하세요. 새 비밀번호를 설정할 수 있는 링크를 보내 드립니다.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>스토어에 연결할 수 없습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>이 페이지를 열 수 있는 웹 브라우저가 없습니다.</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 검색</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>장바구니에 담기</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>장바구니에 있음</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>장바구니에서 삭제</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>체험판 플레이</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>검색어</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>스토어에 연결할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>검색어와 일치하는 게임이 없습니다.</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>검색어를 입력하고 Enter 키를 누르세요.</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>정식 버전</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>알 수 없는 제목</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>아직 아무것도 없습니다.</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>이 이메일 주소로 된 계정이 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>비밀번호 다시 입력</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>공간 충분</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>공간 부족</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>체험판 플레이</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>체험판</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>위시리스트에서 삭제</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>위시리스트에 추가</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>장바구니에서 삭제</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>장바구니에 담기</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>%1에 구매</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>댓글 수정</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>댓글 남기기</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>싫어요</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>게임 파일을 열 수 없습니다. 다시 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>가격</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>내 잔액</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>결제 금액</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>구매 후 잔액</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>구매</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>크레딧 충전</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>지원 언어</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>내 댓글</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>댓글 남기기</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>싫어요</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>댓글</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>평점 %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>지원 언어: %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>댓글</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>아직 댓글이 없습니다.</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 외 %2개 언어</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>좋아요 또는 싫어요를 선택해 주세요.</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>댓글을 남겼습니다.</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>구매할 수 없습니다. 이미 컬렉션에 있습니다.</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>장바구니에 담았습니다.</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>장바구니에서 삭제했습니다.</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>구매했습니다.</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>위시리스트에 추가했습니다.</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>위시리스트에서 삭제했습니다.</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>%1 실행 중</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>알 수 없는 작가</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>알 수 없는 회사</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>크레딧 충전</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>잔액 %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>%1 충전</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>금액 선택</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>지금은 충전할 수 있는 금액이 없습니다.</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>크레딧, 가격</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>결제 수단</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>먼저 금액을 선택하세요.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>지금은 이용할 수 있는 결제 수단이 없습니다.</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>기다리지 않기</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>프로필 사진</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>아직 게임이 없습니다. 구매한 게임이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>다운로드한 게임을 이 기기에서 삭제할까요?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>아직 게임이 없습니다</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>스토어</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>내 게임</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>이용약관</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>내 ID 복사</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>크레딧 충전</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>충전 내역</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID를 클립보드에 복사했습니다.</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>재설정 메일 보내기</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>비밀번호 확인</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>저장 공간</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>보유 중</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>체험판</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>체험판 플레이</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>플레이</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>다시 후원하기</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>후원하기</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>작가</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>퍼블리셔</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>출시일</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>지원 언어</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>잔액이 가격 %1보다 적습니다. 먼저 크레딧을 충전하세요.</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>금액을 숫자로 입력하세요.</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>금액이 가격 %1보다 적습니다.</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>금액이 잔액보다 많습니다.</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>소수점 없이 정수 금액을 입력하세요.</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>주문이 접수되지 않았습니다.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>공동 저자</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*이 작품을 후원 또는 구매하여 정식 버전을 플레이할 수 있습니다. 다시 후원하려면 재후원 버튼으로 작가를 응원하세요.</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*이 작품을 후원하거나 구매하면 정식 버전을 플레이할 수 있습니다.</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>정식 버전 플레이</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>정식 버전 다운로드</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>체험판 플레이</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>체험판 다운로드</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>사용 가능한 언어가 없습니다!</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 외 %2개 언어</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>알 수 없는 제목</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>소개가 없습니다</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>결제</translation>
    </message>
</context>
</TS>
